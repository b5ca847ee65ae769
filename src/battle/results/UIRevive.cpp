#include "battle/results/UIRevive.h"

#include "battle/roles/RoleManage.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(UIRevive);

void UIRevive::onOpen() {
    // The battle screen hides its match layer, and the roles take a second off the recovery time.
    GameEvents::OnGamePauseRecovery.raise(-1);
}

void UIRevive::beforeVideo() {
    MyGlobal::OpenOrCloseBGM(false);
}

void UIRevive::onGranted() {
    MyGlobal::OpenOrCloseBGM(true);
    GameEvents::OnGamePauseRecovery.raise(0);
    if (RoleManage* roles = RoleManage::Instance()) roles->OnPlayerRevive();
}

void UIRevive::onRefused() {
    SoundManager::Manage().playEffect(SoundName::Button);
    if (RoleManage* roles = RoleManage::Instance()) roles->OnPlayerDie(false);
}
