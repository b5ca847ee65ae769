/*
 * Shows the popup for a newly won avatar or head frame and, when closed, passes control on.
 * ShowHead draws one of the two looks with its title; onCloseButton frees the lobby and starts
 * whatever comes next.
 */
#include "ui/avatars/UIHeadReward.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/ShowHeadFrame.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/popups/OneKeyBuyManage.h"
#include "ui/popups/UIGetFish.h"

REGISTER_COMPONENT(UIHeadReward);

namespace {

constexpr const char* avatarTitle = "ui_Avatar_51";
constexpr const char* frameTitle = "ui_Avatar_50";

}  // namespace

void UIHeadReward::announceSkinAvatars() {
    // The hook returns whether a window was found, so the caller can tell when no popup appeared.
    // UIGetFish can reach this popup only after announceSkinAvatars has run.
    UIGetFish::openAvatarReward = [](int avatarId) {
        UIHeadReward* popup = WindowManage::Instance().getWindow<UIHeadReward>();
        if (popup) popup->ShowHead(avatarId, true);
        return popup != nullptr;
    };
}

void UIHeadReward::init() {
    UIWindow::init();
    container = Handle<Node>(&node().child("Window/Content"));
    headIcon = Handle<Node>(&node().child("Window/HeadIcon"));
    onClick("Window/BtnClose", [this] { onCloseButton(); });
}

void UIHeadReward::ShowHead(int headId, bool isFishSkin) {
    if (!isInit()) init();
    // The window is reused, so the last frame's widget must go first, even when an avatar is shown
    // next.
    if (HeadFrameAndInfo) HeadFrameAndInfo->node().destroy();
    HeadFrameAndInfo = {};
    auto& title = node().child<LocalizationConfig>("Window/HeadName");
    if (isFishSkin) {
        headIcon->setActive(true);
        headIcon->get<Image>().setPicture(Res::getHeadInfoIcon(headId));
        title.SetKey(avatarTitle);
    } else {
        headIcon->setActive(false);
        if (const Template* look = Res::getHeadFramePre(headId)) {
            HeadFrameAndInfo = Handle<ShowHeadFrame>(&look->instantiate(container.get()).get<ShowHeadFrame>());
            // The reward is the frame alone, so the avatar part of the widget is hidden.
            HeadFrameAndInfo->HideHeadInfo();
        }
        title.SetKey(frameTitle);
    }
    show();
    SoundManager::Manage().playEffect(SoundName::Unlock);
}

void UIHeadReward::onCloseButton() {
    // A second tap on a closed popup would otherwise raise the events again.
    if (!IsShow()) return;
    close();
    GameEvents::OnOpenRoad.raise(true);
    // Exactly one follow-up runs: the next one-key reward while such a run is on, otherwise
    // OnPushRun.
    if (GameConfig::OpenOneKeyRewarding) {
        OneKeyBuyManage::Instance()->popupOneKey();
    } else {
        GameEvents::OnPushRun.raise();
    }
}
