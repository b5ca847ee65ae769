/*
 * Fills the pass window on each opening, then lets the list's scroll position drive it. show()
 * runs init() once to wire buttons and events, resets the pointer, and draws the countdown,
 * titles, rows and buttons. From then on lateUpdate() compares the scroll position with the level
 * on the pointer, slides the pointer to a new one, and hides rows outside the view.
 * curShowImportantIndex_ and isReplaceing_ tie these steps together: 0 in the first means there is
 * no level to follow, and the second blocks a new slide while one runs.
 */
#include "ui/pass/UIPassCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/offers/GameOffers.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/pass/PassCheckItem.h"
#include "ui/popups/UIGetFish.h"
#include "ui/shop/UIShop.h"

REGISTER_COMPONENT(UIPassCheck);

namespace {

constexpr const char* contentPath = "Window/Bg/Content/Scroll View/Viewport/Content";
constexpr const char* pointerPath = "Window/Bg/BottomPanle/BottomBtn";
constexpr const char* unlockMethod = "通行证解锁下一级消耗";
constexpr const char* noDiamondsToast = "ui_dim_no";
constexpr int shopTop = 10;
constexpr const Color red{1, 0.25f, 0.2f, 1};
constexpr const Color white{1, 1, 1, 1};

}  // namespace

void UIPassCheck::fields(Fields& fields) {
    UIWindow::fields(fields);
    fields("itemHight", itemHight);
    fields("maxHight", maxHight);
    fields("minHight", minHight);
    fields("ShowImportantSection", ShowImportantSection);
}

void UIPassCheck::init() {
    UIWindow::init();
    content_ = &node().child(contentPath);
    pointer_ = &node().child(pointerPath);
    timeFloor_ = &node().child("Window/Bg/Top/Ceiling/TimeFloor");
    nextCost_ = &node().child("Window/Bg/NextCostPanle");
    getFish_ = &node().child("Window/Bg/GetFish");
    tips_ = &node().child("Window/Bg/Tips");
    onClick("Window/Bg/CloseBtn", [this] { closeWindow(true); });
    onClick("Window/Bg/Top/SwitchBtn", [this] {
        closeQuietly();
        Screens::current().showPassTrackChooser(false);
    });
    onClick("Window/Bg/Top/Ceiling/PayBtn", [this] {
        closeWindow(true);
        MyGlobal::OpenSomeOneBuyPassCheck(UserData::Manage().currentUsePassCheckId());
    });
    onClick("Window/Bg/Top/Ceiling/OnekeyBuy", [this] {
        closeWindow(true);
        // OnOfferTaken receives only the shop id, so the track being bought is stored in
        // GameConfig before that call.
        GameConfig::CurrentOneKeyPassCheckId = UserData::Manage().currentUsePassCheckId();
        MyGlobal::BuyBeforeCheckPushOpen();
        GameOffers::Instance()->OnOfferTaken(GameConfig::OneKeyRelationShopId);
    });
    onClick("Window/Bg/ShopBtn", [this] {
        if (GameConfig::OpenOneKeyRewarding) return;
        closeWindow(true);
        UIShop::open(shopTop, false);
    });
    onClick("Window/Bg/Tips", [this] {
        UserData::Manage().setDailyPassCheckOverTips(true);
        tips_->setActive(false);
        timeFloor_->child("Mask").setActive(false);
    });
    onClick(pointerPath, [this] { OnClickImportant(); });
    onClick("Window/Bg/NextCostPanle/Bg/TrueBtn", [this] { OnClickNextGoon(); });
    onClick("Window/Bg/NextCostPanle/Bg/SkipBtn", [this] {
        nextCost_->setActive(false);
        // The callback is moved into a local before it runs, so it may call showNextCostPanle()
        // again without replacing the function that is still executing. False reports that the
        // player declined.
        if (auto callback = std::move(CostGemCallBack_)) callback(false);
    });
    onClick("Window/Bg/GetFish/Panel/TrueBtn", [this] { OnClickGetFish(); });
    GameEvents::OnPassCheckItemUnlockChange.subscribe(this, [this](int) {
        if (IsShow()) showNextSeniorReward();
    });
    GameEvents::OnForceCloseNoStack.subscribe(this, [this] { closeQuietly(); });
}

void UIPassCheck::show() {
    if (!isInit()) init();
    const bool red15 = MyGlobal::getPassCheckDay(redDays);
    timeFloor_->child<Label>("SulplyTime").setColor(red15 ? red : white);
    const bool notice = MyGlobal::getHavePassCheckTips();
    tips_->setActive(notice);
    timeFloor_->child("Mask").setActive(notice);

    // Zero keeps followScroll() from running until showNextSeniorReward() finds a level to point
    // at.
    curShowImportantIndex_ = 0;
    // A pointer caught mid-slide at the last close would stay off screen: it starts each opening in place.
    pointerSlide_.kill();
    // followScroll() does nothing while this is true, so a slide cut short must not leave it set,
    // or the pointer would stop following the list.
    isReplaceing_ = false;
    pointer_->setAnchoredPosition(Vec2(pointer_->anchoredPosition().x, 0));
    GameConfig::pushPassCheckBuy = true;
    GameEvents::OnOpenRoad.raise(false);

    drawCountdown();
    every("countdown", 1, 1, [this] { drawCountdown(); });
    showTitles();
    initPassCheck();
    showPayBtn();
    showNextSeniorReward();
    nextCost_->setActive(false);
    getFish_->setActive(false);
    // stepAside() ignores a closed window, so a root it hid before the last close is turned on
    // again here.
    windowRoot()->setActive(true);
    UIWindow::show();
}

void UIPassCheck::close() {
    if (!IsShow()) return;
    cancel("countdown");
    UIWindow::close();
    RefreshRedDot.raise(false);
}

// Raising OnOpenRoad with true answers the false raised in show(); close() alone does not do it.
// These events go out even if the window was already closed, which is why closeQuietly() tests
// IsShow() first.
void UIPassCheck::closeWindow(bool pushRun) {
    close();
    GameEvents::OnOpenRoad.raise(true);
    if (pushRun) GameEvents::OnPushRun.raise();
}

void UIPassCheck::closeQuietly() {
    if (IsShow()) closeWindow(false);
}

void UIPassCheck::stepAside(bool aside) {
    if (IsShow()) windowRoot()->setActive(!aside);
}

void UIPassCheck::drawCountdown() {
    const std::string text = MyTools::GetDayHourMinuteSecond(UserData::Manage().getPassCheckSurplusTime(), true);
    // The caption is picked from the formatted text itself: a colon selects ui_battlepass_3, no
    // colon ui_battlepass_2. Changing the format of GetDayHourMinuteSecond can therefore change
    // the caption.
    const bool underADay = text.find(':') != std::string::npos;
    timeFloor_->child<LocalizationConfig>("SulplyTime")
        .SetKey(underADay ? "ui_battlepass_3" : "ui_battlepass_2", {text});
}

void UIPassCheck::showTitles() {
    UserData& user = UserData::Manage();
    for (int season = 1; season <= DPassCheck::Seasons; ++season) {
        Node& group = node().child(fmt::format("Window/Bg/Top/TitleBgs/TitleBg{}", season));
        group.setActive(season == user.curPassCheckSeason());
        int track = 1;
        // Tracks are matched by child order, the first title being track 1, so reordering the
        // titles in the scene changes which one is shown.
        for (Node* title : group.children()) title->setActive(track++ == user.currentUsePassCheckId());
    }
}

void UIPassCheck::showPayBtn() {
    UserData& user = UserData::Manage();
    const bool premium = user.getIsUnlcokPayContent();
    const bool oneKey = user.getIsPayOneKey();
    node().child("Window/Bg/Top/Ceiling/PayBtn").setActive(!premium);
    node().child("Window/Bg/Top/Ceiling/OnekeyBuy").setActive(premium && !oneKey);
    Vec3 at = timeFloor_->localPosition();
    // With both purchases made no button is left, and the countdown moves to x 0; otherwise
    // exactly one button shows and the countdown sits at -280 beside it.
    at.x = premium && oneKey ? 0 : timeBesideButton;
    timeFloor_->setLocalPosition(at);
}

void UIPassCheck::initPassCheck() {
    UserData& user = UserData::Manage();
    const int count = DataManage::Instance().getDataCount(
        DPassCheck::tableOf(user.curPassCheckSeason(), user.currentUsePassCheckId()));
    // Rows are created only while the list is empty; later openings rebind the same ones through
    // initItem(). The first child serves as the template, so the content node must have at least
    // one.
    if (passcheckItems_.empty()) {
        Node& first = *content_->children().front();
        const Vec3 origin = first.localPosition();
        for (int i = 0; i < count; ++i) {
            Node& row = i == 0 ? first : first.clone(content_.get());
            row.setLocalPosition(origin - Vec3(0, itemHight * static_cast<float>(i), 0));
            // Named by level, so that every row can be told apart.
            row.setName(fmt::format("Level{}", i + 1));
            row.setActive(true);
            passcheckItems_.push_back(&row.getOrAdd<PassCheckItem>());
        }
        content_->setSize(Vec2(content_->size().x, itemHight * static_cast<float>(count)));
    }
    for (std::size_t i = 0; i < passcheckItems_.size(); ++i) passcheckItems_[i]->initItem(static_cast<int>(i));
    JumpToPoition(user.getLevelForPasscheck(), false);
}

void UIPassCheck::JumpToPoition(int level, bool animate) {
    constexpr int firstScrolled = 4;
    // Levels 1 to 3 keep the list at its top. From 4 on, the list moves up by two rows less than
    // the level: with a row height of 354, level 10 gives 8 * 354 = 2832, which leaves the row of
    // level 9 above it.
    const float y = (level < firstScrolled ? 0.0f : static_cast<float>(level - 2)) * itemHight;
    // A jump still running would keep moving the list away from the new position.
    listJump_.kill();
    if (!animate) {
        content_->setAnchoredPosition(Vec2(content_->anchoredPosition().x, y));
        return;
    }
    listJump_ = Tween::anchoredMove(*content_, Axis::Y, y, jumpSeconds);
}

void UIPassCheck::showNextSeniorReward() {
    UserData& user = UserData::Manage();
    const int count = static_cast<int>(passcheckItems_.size());
    const int level = user.getLevelForPasscheck();
    const std::string table = DPassCheck::tableOf(user.curPassCheckSeason(), user.currentUsePassCheckId());
    int found = 0;
    // With 50 rows, level 46 leaves four and searches 47 to 50, while level 47 leaves three and
    // hides the panel. The lowest level with a positive SeniorSign wins.
    if (count - level > pointerLevelsLeft) {
        for (int id = level + 1; id <= count && found == 0; ++id) {
            const DPassCheck* row = DataManage::Instance().getData<DPassCheck>(table, id);
            if (row && row->SeniorSign > 0) found = id;
        }
    }
    node().child("Window/Bg/BottomPanle").setActive(found != 0);
    if (found == 0) return;
    curShowImportantIndex_ = found;
    fillPointer(found);
}

void UIPassCheck::fillPointer(int level) {
    UserData& user = UserData::Manage();
    const DPassCheck* row = DataManage::Instance().getData<DPassCheck>(
        DPassCheck::tableOf(user.curPassCheckSeason(), user.currentUsePassCheckId()), level);
    if (!row) return;
    pointer_->child<Label>("Important/ImportantNumber").setText(std::to_string(level));
    const auto side = [&](const char* icon, const char* label, int picture, const std::string& key) {
        Image& image = pointer_->child<Image>(icon);
        image.setPicture(Res::GetPassCheckPath(picture));
        pointer_->child<LocalizationConfig>(label).SetKey(key);
    };
    side("FreeIcon", "FreeDes", row->freeIcon, row->freeName);
    side("PayIcon", "PayDes", row->payIcon, row->payName);
}

void UIPassCheck::OnClickImportant() {
    // Zero means no pointer and parked (100) is not a row, so only levels 1 to 49 cause a jump.
    if (curShowImportantIndex_ > 0 && curShowImportantIndex_ < lastLevel) JumpToPoition(curShowImportantIndex_, true);
}

int UIPassCheck::targetLevelAt(float y) const {
    // Whole-number division drops an incomplete triple at the end of the list.
    const std::size_t triples = ShowImportantSection.size() / 3;
    for (std::size_t i = 0; i < triples; ++i) {
        const int* entry = &ShowImportantSection[i * 3];
        // For the triple 10, 0, 2800, a position of 2800 gives level 10, while 0 does not match,
        // so adjoining sections never both claim their shared bound.
        if (static_cast<float>(entry[1]) < y && y <= static_cast<float>(entry[2])) return entry[0];
    }
    // Index triples * 3 - 1 is the upper bound of the last whole triple; scrolling past it parks
    // the pointer. A position in a gap, or at or below the first lower bound, falls through to 0.
    if (triples > 0 && y > static_cast<float>(ShowImportantSection[triples * 3 - 1])) return parked;
    return 0;
}

void UIPassCheck::lateUpdate() {
    if (!IsShow()) return;
    if (curShowImportantIndex_ > 0) followScroll();
    cullRows();
}

void UIPassCheck::followScroll() {
    const int target = targetLevelAt(content_->anchoredPosition().y);
    // Scrolling during a slide is not queued: once the slide ends, the next lateUpdate() reads the
    // position afresh and starts another slide if the level still differs.
    if (target == 0 || target == curShowImportantIndex_ || isReplaceing_) return;
    isReplaceing_ = true;
    const auto done = [this] { isReplaceing_ = false; };
    if (target == parked && curShowImportantIndex_ < parked) {
        curShowImportantIndex_ = parked;
        pointerSlide_ = Tween::anchoredMove(*pointer_, Axis::Y, parkedY, slideSeconds).onComplete(done);
    } else if (curShowImportantIndex_ == parked) {
        curShowImportantIndex_ = target;
        fillPointer(target);
        pointerSlide_ = Tween::anchoredMove(*pointer_, Axis::Y, 0, slideSeconds).onComplete(done);
    } else {
        // Going from one level to another takes two slides, 0.5 s out and 0.5 s back, with the
        // content swapped while the pointer is out of place. Only the second slide runs done, so
        // isReplaceing_ stays true for the whole second.
        pointerSlide_ = Tween::anchoredMove(*pointer_, Axis::Y, parkedY, slideSeconds).onComplete([this, target, done] {
            curShowImportantIndex_ = target;
            fillPointer(target);
            pointerSlide_ = Tween::anchoredMove(*pointer_, Axis::Y, 0, slideSeconds).onComplete(done);
        });
    }
}

void UIPassCheck::cullRows() {
    // A row's height in the canvas's world: the screen spans a band around the camera, and a row well above or below
    // that band is not drawn.
    for (PassCheckItem* row : passcheckItems_) {
        // Both bounds are excluded: with 23 and 8, a row at 22.9 is shown and one at 23 is hidden.
        // Hidden rows are tested too, which is how they come back.
        const float height = row->node().position().y;
        const bool seen = height < maxHight && height > minHight;
        if (row->node().activeSelf() != seen) row->node().setActive(seen);
    }
}

void UIPassCheck::showGetHeadFrame(int frameId) {
    closeWindow(true);
    Screens::current().showHeadFrame(frameId);
}

void UIPassCheck::showGetFish(const DFishSkin* fs, const std::string& iconPath, const std::string& name,
                              const std::string& des) {
    dFishSkin_ = fs;
    // The path is kept because it has a second use: OnClickGetFish() looks up the matching avatar
    // by it.
    forSkinId_ = iconPath;
    Image& icon = getFish_->child<Image>("Panel/FishIcon");
    icon.setPicture(fmt::format("Skins/{}", iconPath));
    icon.setNativeSize();
    getFish_->child<LocalizationConfig>("Panel/Name").SetKey(name);
    getFish_->child<LocalizationConfig>("Panel/Des").SetKey(des);
    getFish_->setActive(true);
}

void UIPassCheck::showNextCostPanle(int number, std::function<void(bool)> callback) {
    CostNextNumber_ = number;
    CostGemCallBack_ = std::move(callback);
    nextCost_->child<LocalizationConfig>("Bg/Des").SetKey("ui_battlepass_16", {number});
    nextCost_->setActive(true);
}

void UIPassCheck::OnClickNextGoon() {
    UserData& user = UserData::Manage();
    // Too few diamonds leave the panel open and the callback waiting, so the player can try again;
    // an exact amount is enough. The price is taken before callback(true), so the callback must
    // not charge it again.
    if (user.diamonds() < CostNextNumber_) return MyTools::sendGaomeTips(noDiamondsToast);
    user.consumeDiamonds(CostNextNumber_, unlockMethod);
    nextCost_->setActive(false);
    if (auto callback = std::move(CostGemCallBack_)) callback(true);
}

void UIPassCheck::OnClickGetFish() {
    getFish_->setActive(false);
    // Without a skin row, the change is announced for the fish currently in use.
    const int fish = dFishSkin_ ? dFishSkin_->id : UserData::Manage().currentRoleId();
    GameEvents::OnFishSkinChange.raise(fish);
    closeWindow(true);
    if (const int avatar = MyGlobal::getHeadIdForFishSkinId(forSkinId_); avatar != 0 && UIGetFish::openAvatarReward)
        UIGetFish::openAvatarReward(avatar);
}
