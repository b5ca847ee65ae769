/*
 * Runs the skins window for one fish at a time. Show and the arrow handlers set currentFishId_,
 * then AllRefresh loads the fish's DFishSkin row and passes it to the carousel, the reward boxes
 * and the arrows, and ShowFishData displays the skin in use. While the player swipes, OnChangeSkin
 * hides the info panels, and OnShowFishSkinData fills them for the new index and brings them back.
 * The lock marks form a pool that AllRefresh empties and OnFishSkinShowLock hands out. close gives
 * the lobby its fish, bars and tips back.
 */
#include "ui/skins/UIFishSkin.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/showcase/FishModel.h"
#include "ui/skins/FishSkin.h"
#include "ui/skins/ShowSkinLock.h"
#include "ui/skins/SkinSlidingArea.h"

REGISTER_COMPONENT(UIFishSkin);

namespace {

constexpr std::string_view showMain = "Bg/ShowMain";
constexpr std::string_view arrows = "Bg/ShowMain/BlackBg";
constexpr std::string_view showExp = "Bg/ShowExp";
constexpr std::array<std::string_view, 4> bubblePaths{
    "Bg/ShowExp/Levels/Lvl1/First/Bubble", "Bg/ShowExp/Levels/Lvl2/Second/Bubble",
    "Bg/ShowExp/Levels/Lvl3/Third/Bubble", "Bg/ShowExp/Levels/Lvl4/Fourth/Bubble"};

std::string at(std::string_view parent, std::string_view child) {
    return fmt::format("{}/{}", parent, child);
}

}  // namespace

void UIFishSkin::fields(Fields& fields) {
    UIWindow::fields(fields);
    fields("specialFishs", specialFishs);
    fields("showSkinLocks", showSkinLocks);
    fields("skinSlidingArea", skinSlidingArea);
}

void UIFishSkin::init() {
    UIWindow::init();
    onClick(at(showMain, "backBtn"), [this] { btnCallBack_back(); });
    onClick(at(arrows, "LeftBtn"), [this] { btnCallBack_left(); });
    onClick(at(arrows, "RightBtn"), [this] { btnCallBack_right(); });
    onClick("Bg/ShowMain/Info/ChooseBtn", [this] { OnClickChoose(); });
    onClick("Bg/ShowMain/Info/UnlockBtn", [this] { OnClicjUnlock(); });
    onClick("Bg/GetNewSkin/ClickBtn", [this] { OnClickGetSkin(); });
    bindBoxes();
    // These stay subscribed while the window is closed, so the two swipe handlers test IsShow
    // before they touch the panels.
    GameEvents::OnChangeSkin.subscribe(this, &UIFishSkin::OnChangeSkin);
    GameEvents::OnShowFishSkinData.subscribe(this, &UIFishSkin::OnShowFishSkinData);
    GameEvents::OnFishSkinShowLock.subscribe(this, &UIFishSkin::OnFishSkinShowLock);
}

void UIFishSkin::bindBoxes() {
    LevelRewardBoxes::Parts parts;
    parts.levelText = child(at(showExp, "BarExp/LvlIcon/LvlText"));
    parts.barFill = child(at(showExp, "BarExp/Fill"));
    for (int box = 0; box < 4; ++box) {
        parts.boxes[box] = child(fmt::format("{}/Boxs/{}", showExp, box + 1));
        parts.bubbles[box] = child(bubblePaths[box]);
        // box is captured by value and counts from 0, while the node names count from 1.
        onClick(fmt::format("{}/Boxs/{}", showExp, box + 1), [this, box] { boxes_.pressBox(box); });
    }
    parts.panel = child("Bg/RewardUnit");
    boxes_.setParts(std::move(parts));
    onClick("Bg/RewardUnit/ClickBtn", [this] { boxes_.claim(); });
    onClick("Bg/RewardUnit/SkinBtn", [this] { boxes_.claim(); });
}

void UIFishSkin::Show(int fishId) {
    if (!isInit()) init();
    // A fish with no skins row is no fish of the game, and the window stays shut.
    if (!MyGlobal::getDFishSkin(fishId)) {
        Log::warning("no skins for fish {}", fishId);
        return;
    }
    // The lobby's own fish is hidden while the carousel is in use; close shows it again. This
    // comes after the row check, so a refused id leaves the lobby untouched.
    if (FishModel* showcase = FishModel::Instance()) showcase->ShowOrHideFish(false);
    currentFishId_ = fishId;
    GameEvents::OnOpenRoad.raise(false);
    show();
    // A reward or new-skin panel left open on the last visit would otherwise still lie over the
    // window.
    boxes_.hidePanel();
    child("Bg/GetNewSkin").setActive(false);
    // A close in mid-swipe left the skin's panel hidden.
    child(at(showMain, "Info")).setActive(true);
    child(at(showMain, "Stand")).setActive(true);
    GameConfig::isMainTipsOpen = false;
    GameEvents::DoUIMianFade.raise(0);
    GameEvents::OnOpenSkinUI.raise(false);
    refreshMoney();
    AllRefresh();
    // The stored skin id counts from 1 and the index from 0, so skin 3 in use opens the carousel
    // data at index 2.
    ShowFishData(UserData::Manage().getUseSkinIdForFishId(currentFishId_) - 1);
}

void UIFishSkin::close() {
    UIWindow::close();
    GameConfig::isMainTipsOpen = true;
    GameEvents::DoUIMianFade.raise(1);
    GameEvents::OnOpenSkinUI.raise(true);
    GameEvents::OnPushRun.raise();
    // With swiping off, the area raises no more carousel events until a later AllRefresh allows it
    // again.
    if (skinSlidingArea) skinSlidingArea->initSkinSliding(false);
    if (FishModel* showcase = FishModel::Instance()) showcase->ShowOrHideFish(true);
    if (FishSkin* carousel = FishSkin::Instance()) carousel->hideSkinToData();
}

void UIFishSkin::btnCallBack_back() {
    close();
    GameEvents::OnOpenRoad.raise(true);
    WindowManage::Instance().closeCurrentWindow();
    if (FishModel* showcase = FishModel::Instance()) showcase->Show(UserData::Manage().currentRoleId());
}

void UIFishSkin::refreshMoney() {
    const UserData& user = UserData::Manage();
    child<Label>(at(showMain, "MoneyPanel/Pearl/Number")).setText(fmt::format("{}", user.pearlNumber()));
    child<Label>(at(showMain, "MoneyPanel/Card/Number")).setText(fmt::format("{}", user.skinCrad()));
}

void UIFishSkin::AllRefresh() {
    // All marks are freed before the carousel receives the new row. Done afterwards, this would
    // also hide marks just handed out for the new fish.
    for (const Handle<ShowSkinLock>& lock : showSkinLocks) {
        if (lock) lock->hideLock();
    }
    dFishSkin_ = MyGlobal::getDFishSkin(currentFishId_);
    // Swiping needs at least two skins; a missing row switches it off as well.
    if (skinSlidingArea) skinSlidingArea->initSkinSliding(dFishSkin_ && dFishSkin_->haveSkin > 1);
    if (FishSkin* carousel = FishSkin::Instance(); carousel && dFishSkin_) carousel->showFishSkin(*dFishSkin_);
    boxes_.refresh(currentFishId_);
    refreshLeftAndRight();
}

bool UIFishSkin::isSpecialListed(int fishId) const {
    return std::ranges::find(specialFishs, fishId) != specialFishs.end();
}

int UIFishSkin::leftOf(int fishId) const {
    // Ordinary fish step down by one. From 1 and below the next id has to be in specialFishs,
    // otherwise the same id comes back and the caller treats the press as void. Fish 1 thus
    // reaches 0 just when 0 is listed.
    if (fishId > 1) return fishId - 1;
    return isSpecialListed(fishId - 1) ? fishId - 1 : fishId;
}

int UIFishSkin::rightOf(int fishId) const {
    // A negative id moves up to the next one if it is listed and jumps to fish 1 if not: from -2
    // that is -1 or 1. Fish 0 goes to 1, and the last ordinary fish returns itself.
    if (fishId < 0) return isSpecialListed(fishId + 1) ? fishId + 1 : 1;
    return fishId >= DataManage::count<DFish>() ? fishId : fishId + 1;
}

void UIFishSkin::refreshLeftAndRight() {
    // The arrows go by the position of the row in DFishSkin, not by the fish id. Without a row the
    // id counts as 0, which is neither first nor last, so both arrows show.
    const int rowId = dFishSkin_ ? dFishSkin_->id : 0;
    const bool first = rowId == 1;
    const bool last = rowId == DataManage::count<DFishSkin>();
    const bool showLeft = !first;
    // Right is hidden on the last row, except when that row is also the first.
    const bool showRight = first || !last;
    child(at(arrows, "LeftBtn")).setActive(showLeft);
    child(at(arrows, "LNext")).setActive(showLeft);
    child(at(arrows, "RightBtn")).setActive(showRight);
    child(at(arrows, "RNext")).setActive(showRight);
    // The left picture shows the fish below even where the press stays, as at the end of the special list.
    if (showLeft) showNeighbour("LNext", currentFishId_ - 1);
    if (showRight) showNeighbour("RNext", rightOf(currentFishId_));
}

void UIFishSkin::showNeighbour(std::string_view side, int fishId) {
    // Without a skins row there is no card to look up, and the icon keeps its earlier picture.
    if (!MyGlobal::getDFishSkin(fishId)) return;
    child<Image>(fmt::format("{}/{}/Icon", arrows, side))
        .setPicture(Res::getFishCardIcon(MyGlobal::getFishSkinCardId(fishId)));
}

void UIFishSkin::btnCallBack_left() {
    const int next = leftOf(currentFishId_);
    // An unchanged id means there is no neighbour on this side, so nothing is reloaded.
    if (next == currentFishId_) return;
    currentFishId_ = next;
    AllRefresh();
    ShowFishData(UserData::Manage().getUseSkinIdForFishId(currentFishId_) - 1);
}

void UIFishSkin::btnCallBack_right() {
    const int next = rightOf(currentFishId_);
    if (next == currentFishId_) return;
    currentFishId_ = next;
    AllRefresh();
    // Each fish remembers its own skin in use, so the index is looked up again after the step.
    ShowFishData(UserData::Manage().getUseSkinIdForFishId(currentFishId_) - 1);
}

void UIFishSkin::OnChangeSkin(bool /*isLeft*/) {
    if (!IsShow()) return;
    // The info belongs to the skin that is moving away. It stays hidden until OnShowFishSkinData
    // reports the index to show.
    child(at(showMain, "Info")).setActive(false);
    child(at(showMain, "Stand")).setActive(false);
}

void UIFishSkin::OnShowFishSkinData(int index) {
    if (!IsShow()) return;
    SoundManager::Manage().playEffect(SoundName::SkinSlide);
    // Filled in before the panels are switched on, so the previous skin's data isn't seen.
    ShowFishData(index);
    child(at(showMain, "Info")).setActive(true);
    child(at(showMain, "Stand")).setActive(true);
}

void UIFishSkin::OnFishSkinShowLock(Node* target) {
    for (const Handle<ShowSkinLock>& lock : showSkinLocks) {
        // Takes the first free mark; setTarget marks it as used, so the next call moves on to
        // another. When none is free, the target simply gets no mark.
        if (lock && !lock->getIsUse()) {
            lock->setTarget(target);
            return;
        }
    }
}
