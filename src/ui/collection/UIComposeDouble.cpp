#include "ui/collection/UIComposeDouble.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/resources/Res.h"
#include "game/record/UserData.h"
#include "services/adverts/AfterVideo.h"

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
    icon.setPicture(Res::getFishIcon(fmt::format("{}_{}", fishId, UserData::Manage().getUseSkinIdForFishId(fishId))));
    node().child<Label>("Window/Contents/Eff1/Level/Lvl").setText(std::to_string(fishId));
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
