/*
 * Pictures a fish before and after an upgrade and turns the player's choice into one call of the
 * stored callback. Show() builds the window on first use, stores the callback and slot index, and
 * fills both sides before anything appears. Both buttons end in answer(), which closes the window
 * first and calls back afterwards. show() and close() work as a pair that blocks the lobby's
 * touches and gives them back.
 */
#include "ui/popups/UIFreeUpgrade.h"

#include <utility>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFishSeat.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/AfterVideo.h"

REGISTER_COMPONENT(UIFreeUpgrade);

void UIFreeUpgrade::init() {
    UIWindow::init();
    // answer() checks IsShow() again when the video ends, since the window may have been closed
    // while it played.
    onClick("Window/Btns/ContinueBtn", [this] {
        if (IsShow()) afterVideo(this, "evolution", [this] { answer(true); });
    });
    onClick("Window/Btns/SkipBtn", [this] { answer(false); });
    GameEvents::OnSubscribeChange.subscribe(this, [this] { OnSubscribeChange(); });
}

void UIFreeUpgrade::Show(int baseId, int composeId, Answer CallBack) {
    if (!isInit()) init();
    FreeUpgradeCallBack = std::move(CallBack);
    curComposeId = composeId;
    showSide(1, baseId);
    // With baseId 5, side 1 shows fish 5 and side 2 shows fish 8.
    showSide(2, baseId + levelsGained);
    // Changes are heard only once init() has subscribed, so each showing reads the current state
    // itself.
    OnSubscribeChange();
    show();
}

void UIFreeUpgrade::showSide(int side, int fishId) {
    const std::string root = fmt::format("Window/Contents/Eff{}", side);
    auto& icon = node().child<Image>(fmt::format("{}/{}", root, side));
    icon.setPicture(Res::getFishIcon(MyGlobal::getFishSkinIconId(fishId)));
    icon.setNativeSize();
    // Without a seat row the icon stays where it was.
    if (const DFishSeat* seat = DataManage::Instance().getData<DFishSeat>(fishId)) {
        const Vec3 at = seat->getPosition();
        icon.node().setAnchoredPosition(Vec2(at.x, at.y));
    }
    node().child<Label>(root + "/Level/Lvl").setText(std::to_string(fishId));
}

void UIFreeUpgrade::OnSubscribeChange() {
    if (!isInit()) return;
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child("Window/Btns/ContinueBtn/icon_1").setActive(!noAds);
    node().child("Window/Btns/ContinueBtn/icon_2").setActive(noAds);
}

void UIFreeUpgrade::answer(bool upgraded) {
    if (!IsShow()) return;
    // Taken out first, so that a second press, or an answer that opens another window, finds nothing to call.
    Answer handler = std::exchange(FreeUpgradeCallBack, {});
    close();
    if (handler) handler(upgraded, curComposeId);
}

void UIFreeUpgrade::show() {
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
}

void UIFreeUpgrade::close() {
    if (!IsShow()) return;
    UIWindow::close();
    // However it is closed, the lobby behind takes touches again.
    GameEvents::OnOpenRoad.raise(true);
}
