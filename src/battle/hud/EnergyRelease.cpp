#include "battle/hud/EnergyRelease.h"

#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(EnergyRelease);

namespace {

/// Steps of a tenth taken from 3.5 drift below a tenth before the last one; this much slack keeps that step.
constexpr float drift = 1e-4f;

}  // namespace

bool EnergyRelease::sprintAllowed() {
    const RoleManage* roles = RoleManage::Instance();
    const PlayerBase* player = roles ? roles->MyControlPlayer.get() : nullptr;
    const bool enough = GameConfig::EnergyTotalTimeValue + drift >= drainStep;
    if (!enough) GameConfig::isSprintTouch = false;
    return enough && player && player->node().active() && player->life() > 0;
}

void EnergyRelease::onPointerDown(const PointerEvent&) {
    press();
}

void EnergyRelease::onPointerUp(const PointerEvent&) {
    lift();
}

void EnergyRelease::press() {
    held_ = true;
    isCanEnergyRelease = sprintAllowed();
    if (!isCanEnergyRelease) return;
    MyGlobal::StopStripAudioSource();
    if (AudioSource* sound = SoundManager::Manage().playEffect("speedUpSound")) GameConfig::StripAudioSource = sound;
    GameConfig::isSprintTouch = true;
    GameEvents::OnSprintUpOrDown.raise(true);
    LastDownTime = 0;
}

void EnergyRelease::update() {
    if (!isCanEnergyRelease) return;
    const float now = static_cast<float>(Clock::time());
    if (now - LastDownTime < drainStep) return;
    isCanEnergyRelease = sprintAllowed();
    LastDownTime = now;
    GameEvents::OnEnergyChange.raise(-drainStep);
}

void EnergyRelease::lift() {
    if (!held_) return;
    held_ = false;
    MyGlobal::StopStripAudioSource();
    isCanEnergyRelease = false;
    GameConfig::isSprintTouch = false;
    GameEvents::OnSprintUpOrDown.raise(false);
}

void EnergyRelease::onDisable() {
    // Out of sight while held counts as letting go: the sprint never outlives the button.
    lift();
}
