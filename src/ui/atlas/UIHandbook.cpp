/*
 * Runs the handbook window over its 3D set: it brings the set in, chooses the column by tab and
 * passes taps on to it. `show` hides the lobby's showcase and signals the lobby, `ShowHowFish`
 * does the switching for both tabs and for opening, and `btnCallBack_back` reverses what `show`
 * did. A tap arrives through `GameEvents::OnHandbookClick`, and one that hits an exhibit closes
 * the window. The set and its camera are looked up at each use and may be absent.
 */
#include "ui/atlas/UIHandbook.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "ui/atlas/HandbookCameraControl.h"
#include "ui/atlas/ShowHandbook.h"
#include "ui/showcase/FishModel.h"

REGISTER_COMPONENT(UIHandbook);

namespace {

constexpr std::string_view tabs = "Window/Tabs";
constexpr const char* setScene = "Handbook";

}  // namespace

void UIHandbook::init() {
    UIWindow::init();
    onClick("closeBtn", [this] { btnCallBack_back(); });
    defaultFishTs = &node().child("Window/Tabs/DefaultBtn");
    specialFishTs = &node().child("Window/Tabs/SpecialBtn");
    defaultIn = &defaultFishTs->child("In");
    defaultOut = &defaultFishTs->child("Out");
    specialIn = &specialFishTs->child("In");
    specialOut = &specialFishTs->child("Out");
    onClick(std::string(tabs) + "/DefaultBtn", [this] { OnClickDefaultFish(); });
    onClick(std::string(tabs) + "/SpecialBtn", [this] { OnClickSpecialFish(); });
    GameEvents::OnHandbookClick.subscribe(this, &UIHandbook::OnHandbookClick);
}

void UIHandbook::onDestroy() {
    // The subscription made in `init` points at this window, and an event raised after its
    // destruction would call into freed memory.
    GameEvents::OnHandbookClick.unsubscribe(this);
}

void UIHandbook::show() {
    // The set is authored as a scene of its own and joins the lobby's the first time the handbook opens.
    if (!ShowHandbook::Instance()) Template::require(setScene).instantiate();
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance()) camera->ShowOrHideBg(false);
    if (FishModel* showcase = FishModel::Instance()) showcase->ShowOrHideFish(false);
    GameEvents::OnOpenRoad.raise(false);
    GameConfig::isMainTipsOpen = false;
    GameEvents::DoUIMianFade.raise(0);
    GameEvents::OnOpenSkinUI.raise(false);
    ShowHowFish(true, true);
    UIWindow::show();
}

void UIHandbook::close() {
    // Makes a repeated close harmless: the set is hidden and the background restored only by the
    // call that really closes the window.
    if (!IsShow()) return;
    UIWindow::close();
    if (ShowHandbook* set = ShowHandbook::Instance()) set->HideHandbookContent();
    // And its water and camera, or the lobby would be drawn through them.
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance()) camera->ShowOrHideBg(true);
}

void UIHandbook::OnClickDefaultFish() {
    // The camera turns only if the player's current fish belongs to the chosen column: ids above 0
    // are ordinary, so fish 3 turns it here and fish -2 on the special tab.
    ShowHowFish(true, UserData::Manage().currentRoleId() > 0);
}

void UIHandbook::OnClickSpecialFish() {
    ShowHowFish(false, UserData::Manage().currentRoleId() <= 0);
}

void UIHandbook::ShowHowFish(bool showDefault, bool isTurn) {
    // Kept for `OnHandbookClick`, which must test taps against the column on show.
    _isClickDefault = showDefault;
    defaultIn->setActive(showDefault);
    specialOut->setActive(showDefault);
    defaultOut->setActive(!showDefault);
    specialIn->setActive(!showDefault);
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance()) camera->_isDefaultMove = showDefault;
    Node& chosen = showDefault ? *defaultFishTs : *specialFishTs;
    Node& other = showDefault ? *specialFishTs : *defaultFishTs;
    // A tween still running from the last switch would go on scaling its tab and undo the sizes
    // set below.
    Tween::killAll(chosen);
    Tween::killAll(other);
    Tween::scale(chosen, 1.0f, tabSeconds);
    // The tab left behind shrinks at once; only the chosen one is animated.
    other.setLocalScale(_minVec);
    if (ShowHandbook* set = ShowHandbook::Instance()) {
        if (showDefault) {
            set->ShowHandbookDefault(isTurn);
        } else {
            set->ShowHandbookSpecial(isTurn);
        }
    }
    // Comes after the column is staged. It also draws exhibits that `ShowHandbook::wake` skipped
    // because the player's record was not loaded yet.
    GameEvents::OnFishDataChange.raise(0);
}

void UIHandbook::OnHandbookClick(Vec3 clickPos) {
    ShowHandbook* set = ShowHandbook::Instance();
    // The subscription outlives a close, so taps raised while the window is inactive are dropped
    // here. The last test also runs the exhibit it hits; a miss leaves the window open.
    if (!set || !node().active() || !set->OnHandbookClick(clickPos, _isClickDefault)) return;
    set->HideHandbookContent();
    close();
}

// The counterpart of `show`: the road, the main tips, the fade, the skin UI and the showcase fish
// each get their opposite value here. Whatever `show` newly switches off needs its return in this
// method.
void UIHandbook::btnCallBack_back() {
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance()) camera->ShowOrHideBg(true);
    close();
    GameEvents::OnOpenRoad.raise(true);
    WindowManage::Instance().closeCurrentWindow();
    GameConfig::isMainTipsOpen = true;
    if (ShowHandbook* set = ShowHandbook::Instance()) set->HideHandbookContent();
    GameEvents::DoUIMianFade.raise(1);
    GameEvents::OnOpenSkinUI.raise(true);
    if (FishModel* showcase = FishModel::Instance()) showcase->Show(UserData::Manage().currentRoleId());
}
