/*
 * Shows one pop-up row at a time and carries out what its buttons promise. Show() loads the row,
 * records the unlock, then sets pictures, buttons and texts before the window opens. The free
 * button branches on buttons_.freeType into an unlock notice, a video or a free action, while the
 * cost button spends gems. Handlers rely on popupId_ and buttons_ from the latest Show(), and the
 * completed actions end in btnCallBack_skip(), which closes the window and runs the queue. The
 * exception is a nest notice that is replaced in place by another notice.
 */
#include "ui/popups/UIReward.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Fault.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DPopup.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/ItemId.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"
#include "services/adverts/AfterVideo.h"
#include "services/analytics/MyAnalytic.h"

REGISTER_COMPONENT(UIReward);

namespace {

constexpr std::string_view content = "Window/Bg/Content";
constexpr std::string_view freeAndCost = "Window/Bg/Btns/FreeAndCost";
constexpr std::string_view freeButton = "Window/Bg/Btns/FreeAndCost/FreeBtn/FreeBtn";
constexpr std::string_view titleIcons = "Window/Bg/Decorate/TitleIcons";
/// Its glow would be lost behind the falling boxes.
constexpr int iconWithoutGlow = 13;
constexpr std::array titleDecorations{1, 3, 4, 5, 6, 7};

std::string at(std::string_view root, std::string_view part) {
    return fmt::format("{}/{}", root, part);
}

using Getter = bool (UserData::*)() const;
using Setter = void (UserData::*)(const bool&);
// Ties a popup id to the record's getter and setter through member pointers. The setter type takes
// const bool&, so a setter with another signature does not fit the table.
struct UnlockFlag {
    int popup;
    Getter get;
    Setter set;
};
// Ids without an entry, such as 14 to 18, are offers or notices that set no flag when shown.
const std::array unlockFlags{
    UnlockFlag{6, &UserData::liveMode, &UserData::setLiveMode},
    UnlockFlag{7, &UserData::isOpenAlreadyParty, &UserData::setIsOpenAlreadyParty},
    UnlockFlag{10, &UserData::isOpenAlreadyStar, &UserData::setIsOpenAlreadyStar},
    UnlockFlag{11, &UserData::isOpenAlreadySpeedUp, &UserData::setIsOpenAlreadySpeedUp},
    UnlockFlag{12, &UserData::newScene, &UserData::setNewScene},
    UnlockFlag{13, &UserData::isOpenAlreadyAD, &UserData::setIsOpenAlreadyAD},
    UnlockFlag{20, &UserData::isOpenAlreadyCarnival, &UserData::setIsOpenAlreadyCarnival},
    UnlockFlag{21, &UserData::isOpenAlreadyMagnet, &UserData::setIsOpenAlreadyMagnet},
    UnlockFlag{22, &UserData::isOpenAlreadyClock, &UserData::setIsOpenAlreadyClock},
    UnlockFlag{23, &UserData::isOpenAlreadyGemFish, &UserData::setIsOpenAlreadyGemFish},
    UnlockFlag{24, &UserData::isOpenAdorn, &UserData::setIsOpenAdorn},
};

void setUnlockFlag(int popupId) {
    UserData& user = UserData::Manage();
    for (const UnlockFlag& flag : unlockFlags) {
        // The getter is asked first, so showing the same unlock again does not write to the
        // record.
        if (flag.popup == popupId && !(user.*flag.get)()) (user.*flag.set)(true);
    }
}

/// The unlocks whose button flies the new system's icon to its place in the lobby.
bool fliesToTheLobby(int popupId) {
    // A flag and a flight are separate matters: 21 has a flag in the table above but does not fly,
    // while 1 flies without having a flag there.
    return (popupId >= 1 && popupId <= 7) || (popupId >= 10 && popupId <= 13) || popupId == 20;
}

}  // namespace

void UIReward::init() {
    UIWindow::init();
    onClick(freeButton, [this] { btnCallBack_free(); });
    onClick(at(freeAndCost, "CostBtn"), [this] { btnCallBack_cost(); });
    onClick("Window/Bg/Btns/SkipBtn", [this] { btnCallBack_skip(); });
    GameEvents::OnSubscribeChange.subscribe(this, [this] { OnSubscribeChange(); });
    // Most rows leave some lines empty, and an emptied line must stay empty through a change of language.
    for (std::string_view line : {"Des_1", "Des_2", "Des_3"}) {
        node().child<LocalizationConfigText>(at(content, line)).IsCanBeNull = true;
    }
}

void UIReward::Show(int popupId) {
    if (!isInit()) init();
    // The row is looked up before popupId_, the record or analytics are touched, so an unknown id
    // leaves them as they were.
    const DPopup* row = DataManage::Instance().getData<DPopup>(popupId);
    if (!row) fail("there is no reward pop-up {}", popupId);
    popupId_ = popupId;
    setUnlockFlag(popupId);
    MyAnalytic::unlockSystemAnalytics(popupId);
    fillRow(*row);
    layButtons(*row);
    describe(*row);
    if (row->type == 0) SoundManager::Manage().playEffect(SoundName::Unlock);
    // Everything is laid out by now, so the window never opens with the previous row's contents.
    show();
    // It covers the lobby until one of its buttons closes it.
    GameEvents::OnOpenRoad.raise(false);
}

void UIReward::fillRow(const DPopup& row) {
    for (int decoration : titleDecorations) {
        // At most one decoration stays on. A titleID that is not in the list, such as 2, turns
        // them all off.
        node().child(at(titleIcons, std::to_string(decoration))).setActive(decoration == row.titleID);
        node().child<LocalizationConfig>(at(titleIcons, fmt::format("{}/Text", decoration))).SetKey(row.increment);
    }
    node().child<LocalizationConfig>(at(content, "Title")).SetKey(row.title);
    auto& icon = node().child<Image>(at(content, "RewardIcon"));
    icon.setPicture(Res::GetRewardIcon(row.popupIcon));
    icon.setNativeSize();
    node().child(at(content, "Eff")).setActive(row.popupIcon != iconWithoutGlow);
}

void UIReward::layButtons(const DPopup& row) {
    const bool freeSpeedUpLeft = UserData::Manage().speedUpIncomeNumber() > 0;
    // The row's button text is interpreted together with the id and whether a free speed-up is
    // left, so the result holds for this showing and is read again at the next.
    buttons_ = PopupButtons::read(row.Button, row.id, freeSpeedUpLeft);
    node().child(at(freeAndCost, "CostBtn")).setActive(buttons_.showCost);
    node().child("Window/Bg/Btns/SkipBtn").setActive(buttons_.showSkip);
    node().child<Label>(at(freeAndCost, "CostBtn/CostNumber")).setText(std::to_string(buttons_.costNumber));
    // Both faces get the label, so it is right whichever of them is visible.
    node().child<LocalizationConfig>(at(freeButton, "Default/FreeName")).SetKey(buttons_.freeLabel);
    node().child<LocalizationConfig>(at(freeButton, "LookAd/FreeName")).SetKey(buttons_.freeLabel);
    // Unchanged leaves the faces and the button's colour as the last showing set them.
    if (buttons_.face != PopupButtons::Face::Unchanged) {
        node().child(at(freeButton, "Default")).setActive(buttons_.face == PopupButtons::Face::Plain);
        node().child(at(freeButton, "LookAd")).setActive(buttons_.face == PopupButtons::Face::Advert);
        // Green is for watching, gold for the main action.
        node()
            .child<Image>(freeButton)
            .setPicture(buttons_.face == PopupButtons::Face::Advert ? "Theme/ButtonGreen" : "Theme/ButtonGold");
    }
    // With a free speed-up left, the advert icons are not refreshed here; they belong to the face
    // for watching a video.
    const bool freeSpeedUpFace = row.id == FreeSpeedUp && freeSpeedUpLeft;
    if (!freeSpeedUpFace) OnSubscribeChange();
}

// Swaps the two icons on the advert face according to the no-ads state. It runs from layButtons()
// before the window shows, so it checks isInit() and not IsShow().
void UIReward::OnSubscribeChange() {
    if (!isInit()) return;
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child(at(freeButton, "LookAd/icon_1")).setActive(!noAds);
    node().child(at(freeButton, "LookAd/icon_2")).setActive(noAds);
}

void UIReward::describe(const DPopup& row) {
    UserData& user = UserData::Manage();
    auto text = [this](std::string_view part) -> LocalizationConfig& {
        return node().child<LocalizationConfig>(at(content, part));
    };
    text("Des_1").SetKey(row.describe);
    // The same lines serve each row, so text from an earlier showing has to be emptied before the
    // special cases fill it.
    text("Des_2").SetKey("");
    text("Des_3").SetKey("");
    node().child(at(content, "Daily")).setActive(row.id == AdvertSpeedUp);
    if (row.id == AdvertSpeedUp) {
        // The record's number is compared with the daily limit, so a stored 2 reads "2/3".
        node()
            .child<Label>(at(content, "Daily/TxtNumber"))
            .setText(fmt::format("{}/{}", user.incomeUpSpeedNumber(), dailyAdvertSpeedUps));
    } else if (row.id == FreeGold) {
        // For free gold the first line is overwritten with the amount on offer, and the row's own
        // description moves to the third line with the remaining count.
        text("Des_1").SetKey("ui_popup_30", {MyTools::GetUnitText(GameConfig::dailyFastBuyCost, 4)});
        text("Des_3").SetKey(row.describe, {user.dailyFastBuyGoldNumber()});
    }
}

void UIReward::btnCallBack_free() {
    if (!IsShow()) return;
    switch (buttons_.freeType) {
        case PopupButtons::UnlockConfirm: tipsSystemUnlock(); break;
        case PopupButtons::Video: playVideo(); break;
        case PopupButtons::FreeAction:
            // With no free speed-up left, a press does nothing and the window stays open.
            if (popupId_ == FreeSpeedUp && UserData::Manage().speedUpIncomeNumber() > 0) {
                GameEvents::OnMainShowEffects.raise(LobbyEffect::IncomeSpeedUp, true, 0);
                btnCallBack_skip();
            }
            break;
        default: break;
    }
}

// Confirms an unlock. Ids outside the flying range and other than NewNest simply close.
void UIReward::tipsSystemUnlock() {
    if (fliesToTheLobby(popupId_)) {
        GameEvents::OnSystemUnlockFlyImage.raise(popupId_);
    } else if (popupId_ == NewNest) {
        GameEvents::OnGetNewFishNest.raise();
        const DFish* record = DataManage::Instance().getData<DFish>(UserData::Manage().curremtMaxRoleId());
        // The nest came with a new fish that opens a system too: that notice takes this one's place.
        if (record && record->systemUnlock > 0 && DataManage::Instance().getData<DPopup>(record->systemUnlock)) {
            // The window is refilled while still open, and the return skips btnCallBack_skip(), so
            // the queue waits until the second notice is dismissed. The popup row was checked
            // above because Show() faults on a missing one.
            Show(record->systemUnlock);
            return;
        }
    }
    btnCallBack_skip();
}

// Chooses the placement name for the pop-up and plays the video. Ids without a placement return
// before a video starts.
void UIReward::playVideo() {
    std::string placement;
    switch (popupId_) {
        case FreeGold: placement = "freecoin"; break;
        case AdvertSpeedUp:
            // A used-up daily allowance is caught before the video, so the player does not watch
            // one for nothing.
            if (UserData::Manage().incomeUpSpeedNumber() <= 0) return;
            placement = "coinspeed";
            break;
        case BoxRain: placement = "airdrop"; break;
        default: return;
    }
    // The answer belongs to this showing only: a pop-up shown again meanwhile must not be paid by it.
    const int shown = popupId_;
    afterVideo(
        this, placement,
        [this, shown] {
            if (popupId_ == shown) callBack_rewardAd(true);
        },
        [this] { callBack_rewardAd(false); });
}

// Pays for a watched video according to popupId_. An unfinished video leaves the window open for
// another try, and a window closed meanwhile pays nothing.
void UIReward::callBack_rewardAd(bool result) {
    if (!result || !IsShow()) return;
    UserData& user = UserData::Manage();
    switch (popupId_) {
        case FreeGold:
            // The allowance goes down by one with each payment, for example from 3 to 2, and the
            // gold is the same dailyFastBuyCost that describe() printed.
            user.setDailyFastBuyGoldNumber(user.dailyFastBuyGoldNumber() - 1);
            user.addCoin(GameConfig::dailyFastBuyCost, "奖励界面");
            GameEvents::OnCanvasMainFlyImage.raise(FlyKind::Gold, Vec3(0), true);
            break;
        case AdvertSpeedUp:
            user.setIncomeUpSpeedNumber(user.incomeUpSpeedNumber() - 1);
            GameEvents::OnMainShowEffects.raise(LobbyEffect::IncomeSpeedUp, true, 0);
            break;
        case BoxRain: GameEvents::OnMainShowEffects.raise(LobbyEffect::BoxReward, true, 0); break;
        default: return;
    }
    btnCallBack_skip();
}

void UIReward::btnCallBack_cost() {
    // Only a visible button priced in gems can charge; another cost type is ignored.
    if (!IsShow() || !buttons_.showCost || buttons_.costType != PopupButtons::gemCost) return;
    UserData& user = UserData::Manage();
    // A balance equal to the price is enough: 50 gems buy at a price of 50. With fewer, a tip
    // appears, nothing is taken and the window stays open.
    if (user.diamonds() < buttons_.costNumber) {
        MyTools::sendGaomeTips("ui_dim_no");
        return;
    }
    user.consumeDiamonds(buttons_.costNumber, "奖励界面消耗");
    GameEvents::OnMainShowEffects.raise(LobbyEffect::IncomeSpeedUp, true, 0);
    btnCallBack_skip();
}

// The common way out after a reward, a purchase, a confirmation or a plain skip. Reopening the
// lobby and running the queue happen here and not in close(), so a new button has to end here as
// well.
void UIReward::btnCallBack_skip() {
    if (!IsShow()) return;
    UserData& user = UserData::Manage();
    GuideManage& guide = GuideManage::Instance();
    if (user.openBuyTalent() > 0) {
        // A pending talent purchase takes precedence, and specialFishReplaced is then not read, so
        // it stays set for a later closing.
        GameEvents::additionalTalent.raise();
    } else if (std::exchange(GameConfig::specialFishReplaced, false) && popupId_ != Talents) {
        guide.TryDoGuide(18, false);
    }
    close();
    // Lesson 6 is tried only once lesson 5 is over, and after close(), so this window is no longer
    // in front of it.
    if (guide.IsOverGuide(5)) guide.TryDoGuide(6);
    if (user.StarLevel() >= GameConfig::UnlcokAdornLevel && popupId_ == Adornments) guide.TryDoGuide(24);
    GameEvents::OnOpenRoad.raise(true);
    // Raised last, when the window is closed and the lobby takes touches again, because the queue
    // may open the next pop-up.
    GameEvents::OnPushRun.raise();
}
