#include "ui/collection/UIComposeDouble.h"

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
#include "ui/collection/VideoIcons.h"

REGISTER_COMPONENT(UIComposeDouble);

void UIComposeDouble::init() {
    UIWindow::init();
    onClick("Window/Btns/ContinueBtn", [this] { afterVideo(this, "criticalmerge", [this] { answer(true); }); });
    onClick("Window/Btns/SkipBtn", [this] { answer(false); });
}

void UIComposeDouble::Show(int fishId, int slotIndex, Answer handler) {
    if (!isInit()) init();
    curFishId = fishId;
    curComposeId = slotIndex;
    DoubleComposeCallBack = std::move(handler);
    auto& icon = node().child<Image>("Window/Contents/Eff1/1");
    icon.setPicture(Res::getFishIcon(MyGlobal::getFishSkinIconId(fishId)));
    // The template gives the picture its size; this offer has a placement of its own in the seat table, apart from
    // the upgrade offer's.
    if (const DFishSeat* seat = DataManage::Instance().getData<DFishSeat>(fishId)) {
        const Vec3 at = seat->getdbPosition();
        icon.node().setAnchoredPosition(Vec2(at.x, at.y));
        icon.node().setLocalScale(seat->getdbScale());
    }
    node().child<Label>("Window/Contents/Eff1/Level/Lvl").setText(std::to_string(fishId));
    showVideoIcons(node().child("Window/Btns/ContinueBtn"));
    show();
}

void UIComposeDouble::answer(bool accepted) {
    if (!IsShow()) return;
    // Taken out first: the answer may open the next window.
    Answer handler = std::move(DoubleComposeCallBack);
    DoubleComposeCallBack = {};
    close();
    if (handler) handler(accepted, curFishId, curComposeId);
}

void UIComposeDouble::show() {
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
}

void UIComposeDouble::close() {
    if (!IsShow()) return;
    UIWindow::close();
    // However it is closed, the lobby behind takes touches again.
    GameEvents::OnOpenRoad.raise(true);
}
