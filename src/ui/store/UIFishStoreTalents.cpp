// The fish store's talent tab: the talent rows, a granted talent's arrival, and buying draws with the cooldown.
#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/core/WallClock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTalent.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/windows/WindowManage.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/AfterVideo.h"
#include "ui/lobby/FlyImageManage.h"
#include "ui/store/TalentShopItem.h"
#include "ui/store/UIFishStore.h"
#include "ui/store/UISelectTalent.h"

namespace {

constexpr const char* countdownTimer = "talentCountdown";
constexpr const char* area = "Window/Bg/Contents/Talents/BuyTalent/";
/// The granted talent flies in from the top left of the fly layer.
constexpr Vec3 TalentflyStartPos(-430, 720, 0);
constexpr float levelPopFrom = 0.5f;
/// The last two talents pay at once and have no row.
constexpr int talentsWithoutRow = 2;

std::string at(std::string_view part) {
    return std::string(area) + std::string(part);
}

void openDraw() {
    if (UISelectTalent* draw = WindowManage::Instance().getWindow<UISelectTalent>()) draw->show();
}

}  // namespace

// Row i shows talent i + 1. The list only grows: missing rows are cloned from the first child,
// which must exist, and surplus ones are hidden. It runs whenever the tab is shown, so it has to
// tell an arrival from a plain rebuild.
void UIFishStore::buildTalentTab() {
    const int count = std::max(0, DataManage::count<DTalent>() - talentsWithoutRow);
    Node& content = *talentContentParent;
    Node& first = content.childAt(0);
    while (content.childCount() < count) first.clone(&content);
    talentShopItems.clear();
    for (int i = 0; i < content.childCount(); ++i) {
        content.childAt(i).setActive(i < count);
        if (i < count) talentShopItems.push_back(&content.childAt(i).get<TalentShopItem>());
    }
    // isOpenTalentGuide lets the arrival start once per Show, so leaving the tab and coming back
    // does not replay it. An id past the last row has nothing to light and takes the branch that
    // lowers the mask.
    const bool arriving = isTalentComingId > 0 && isTalentComingId <= count && !isOpenTalentGuide;
    for (int i = 0; i < count; ++i) talentShopItems[i]->setData(i + 1, arriving && i + 1 == isTalentComingId);
    // The granted row at the top of the list, where its arrival can be seen. One row less than the talent's id: at
    // the id itself the list would stop a row further on, with the granted row just above the top and hidden.
    const float height = arriving ? static_cast<float>(isTalentComingId - 1) * rowSpacing : 0;
    content.setAnchoredPosition(Vec2(content.anchoredPosition().x, height));
    if (arriving) {
        isOpenTalentGuide = true;
        istalentGuide = true;
        run(playArrival(*talentShopItems[isTalentComingId - 1]));
    } else {
        mask->setActive(false);
    }
    showTalentArea();
    accountCooldown();
}

Routine UIFishStore::playArrival(TalentShopItem& row) {
    const Handle<TalentShopItem> shown(row);
    co_await waitSeconds(arrivalDelay);
    if (!shown) co_return;
    // The copy stays where the row's icon is, above the list, and the talent flies into it from the top left.
    FlyImageManage& flights = FlyImageManage::Instance();
    Node& icon = row.node().child("Icon");
    Node& copy = icon.clone(icon.parent());
    // Moved before its localPosition is read below: the flight's start is in fly layer
    // coordinates, so its end must be too.
    copy.setParent(&flights.flyImageParent(), true);
    arrivalCopy_ = Handle<Node>(copy);
    const Handle<UIFishStore> store(*this);
    const Handle<Node> target(copy);
    flights.moveTo(Res::getTalentIcon(isTalentComingId), arrivalFlight, 1, TalentflyStartPos, copy.localPosition(),
                   [store, target, shown] {
                       // A store closed on the way has already ended this arrival.
                       if (store && target && shown && store->arrivalCopy_ == target) store->landArrival(*shown);
                   });
}

// Ends the arrival before the level pop, so the mask is down and the buttons work again while the
// number is still changing.
void UIFishStore::landArrival(TalentShopItem& row) {
    row.playArrival(isTalentIndex);
    endArrival();
    run(popLevel(row));
}

// The label snaps to half size after 0.5 s and grows back over 0.6 s; 0.3 s into that growth the
// new level replaces the old one.
Routine UIFishStore::popLevel(TalentShopItem& row) {
    const Handle<TalentShopItem> shown(row);
    co_await waitSeconds(levelPopDelay);
    if (!shown) co_return;
    Node& level = row.node().child("Level");
    level.setLocalScale(levelPopFrom);
    Tween::scale(level, 1, levelPopSeconds).ease(Ease::OutBack);
    co_await waitSeconds(newLevelDelay);
    if (shown) row.showLevel();
}

// Called on landing and on close. Clearing arrivalCopy_ makes a flight still under way fail its
// check, so it does not land; a second call finds nothing left to undo.
void UIFishStore::endArrival() {
    mask->setActive(false);
    istalentGuide = false;
    if (arrivalCopy_) arrivalCopy_->destroy();
    arrivalCopy_ = {};
}

void UIFishStore::showTalentArea() {
    const UserData& user = UserData::Manage();
    node()
        .child<Label>(at("BuyTalentBtn/BuyNumber"))
        .setText(std::to_string(MyGlobal::getBuyTalentNeedGem(user.buyTalentNumber())));
    node().child<LocalizationConfig>(at("BuyNumber")).SetKey("ui_talent_53", {user.useTalentNumber()});
    node().child(at("BuyTalentBtn/Hide")).setActive(user.useTalentNumber() <= 0);
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child(at("AdBtn/icon_1")).setActive(!noAds);
    node().child(at("AdBtn/icon_2")).setActive(noAds);
}

// Chooses between three states: free first draw, cooling, or ready to buy. A cooldown loses the
// seconds since the last stamp: with 600 left, 200 away leaves 400 and 700 away leaves 0.
void UIFishStore::accountCooldown() {
    UserData& user = UserData::Manage();
    const bool firstDraw = user.buyTalentNumber() < 1;
    node().child(at("FreeBtn")).setActive(firstDraw);
    node().child(at("BuyNumber")).setActive(true);
    // Must precede the elapsed sum: a running countdown is stamped with the present here, so
    // seconds its ticks already took are not taken again.
    stopCooldown();
    if (firstDraw) {
        for (const char* part : {"BuyTalentBtn", "AdBtn", "counttime"}) node().child(at(part)).setActive(false);
        return;
    }
    const std::int64_t now = WallClock::unixSeconds();
    // A clock set back would give a negative span and lengthen the cooldown, so it counts as 0.
    const auto elapsed = static_cast<int>(std::max<std::int64_t>(0, now - user.lastOpenTalentTime()));
    user.setBuyTalentCount(std::max(0, user.buyTalentCount() - elapsed));
    const bool cooling = user.buyTalentCount() >= 1;
    node().child(at("BuyTalentBtn")).setActive(!cooling);
    node().child(at("BuyNumber")).setActive(!cooling);
    node().child(at("AdBtn")).setActive(cooling);
    node().child(at("counttime")).setActive(cooling);
    if (!cooling) return;
    // The time up to now has been taken off, so the stamp moves up, or the next call would take it
    // off again.
    user.setLastOpenTalentTime(now);
    startCounttime = true;
    node().child<Label>(at("counttime")).setText(MyTools::showFenSec(user.buyTalentCount()));
    every(countdownTimer, 1, 1, [this] { tickCooldown(); });
}

void UIFishStore::tickCooldown() {
    UserData& user = UserData::Manage();
    user.setBuyTalentCount(std::max(0, user.buyTalentCount() - 1));
    // Stamped every second, so a game that ends with the store open does not count these seconds again.
    user.setLastOpenTalentTime(WallClock::unixSeconds());
    node().child<Label>(at("counttime")).setText(MyTools::showFenSec(user.buyTalentCount()));
    if (user.buyTalentCount() > 0) return;
    stopCooldown();
    accountCooldown();
}

// Stamps only if a countdown was running. Otherwise opening and closing the store on the fish tab
// would overwrite the old stamp, and the time spent away would not come off.
void UIFishStore::stopCooldown() {
    cancel(countdownTimer);
    if (!startCounttime) return;
    startCounttime = false;
    UserData::Manage().setLastOpenTalentTime(WallClock::unixSeconds());
}

void UIFishStore::buyTalent() {
    if (istalentGuide || !IsShow()) return;
    UserData& user = UserData::Manage();
    if (user.useTalentNumber() <= 0) {
        MyTools::sendGaomeTips("ui_Prompt_7");
        return;
    }
    // Read before buyTalentNumber goes up, as the price depends on it.
    const int price = MyGlobal::getBuyTalentNeedGem(user.buyTalentNumber());
    if (user.diamonds() < price) {
        MyTools::sendGaomeTips("ui_dim_no");
        return;
    }
    user.setUseTalentNumber(user.useTalentNumber() - 1);
    user.setBuyTalentNumber(user.buyTalentNumber() + 1);
    user.consumeDiamonds(price, "天赋消耗");
    user.setBuyTalentCount(boughtCooldown);
    user.setLastOpenTalentTime(WallClock::unixSeconds());
    user.Save();
    openDraw();
}

// The free draw takes no gems and leaves useTalentNumber alone, but it counts as a purchase:
// buyTalentNumber goes from 0 to 1, which ends the first-draw state and feeds into the next price.
void UIFishStore::freeTalent() {
    if (istalentGuide || !IsShow()) return;
    UserData& user = UserData::Manage();
    if (user.buyTalentNumber() >= 1) return;
    isTalentComingId = 0;
    user.setBuyTalentNumber(user.buyTalentNumber() + 1);
    user.setBuyTalentCount(freeCooldown);
    user.setLastOpenTalentTime(WallClock::unixSeconds());
    node().child(at("FreeBtn")).setActive(false);
    user.Save();
    openDraw();
}

void UIFishStore::skipCooldown() {
    if (istalentGuide || !IsShow()) return;
    isTalentComingId = 0;
    stopCooldown();
    UserData::Manage().Save();
    afterVideo(
        this, "talent_time",
        [this] {
            // At zero accountCooldown finds nothing to cool, so it starts no timer and shows the
            // buy button.
            UserData::Manage().setBuyTalentCount(0);
            showTalentArea();
            accountCooldown();
        },
        [this] {
            // The count was left alone, so the rest of the cooldown resumes, less the time since
            // stopCooldown's stamp. A closed store is skipped, as no countdown should run there.
            if (IsShow()) accountCooldown();
        });
}
