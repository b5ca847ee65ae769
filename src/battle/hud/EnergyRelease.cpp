#include "battle/hud/EnergyRelease.h"

#include <algorithm>

#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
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

void EnergyRelease::onPointerDown(const PointerEvent& event) {
    press(event.finger);
}

void EnergyRelease::onPointerUp(const PointerEvent& event) {
    lift(event.finger);
}

void EnergyRelease::press(int finger) {
    // The mouse and Space may hold the button together; only the first of them starts the sprint.
    const bool first = fingers_.empty();
    if (std::find(fingers_.begin(), fingers_.end(), finger) == fingers_.end()) fingers_.push_back(finger);
    if (!first) return;
    isCanEnergyRelease = sprintAllowed();
    if (!isCanEnergyRelease) return;
    MyGlobal::StopStripAudioSource();
    if (AudioSource* sound = SoundManager::Manage().playEffect(SoundName::speedUpSound))
        GameConfig::StripAudioSource = sound;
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

void EnergyRelease::lift(int finger) {
    const auto it = std::find(fingers_.begin(), fingers_.end(), finger);
    if (it == fingers_.end()) return;
    fingers_.erase(it);
    if (fingers_.empty()) endSprint();
}

void EnergyRelease::endSprint() {
    MyGlobal::StopStripAudioSource();
    isCanEnergyRelease = false;
    GameConfig::isSprintTouch = false;
    GameEvents::OnSprintUpOrDown.raise(false);
}

void EnergyRelease::onDisable() {
    // Out of sight while held counts as letting go of every finger: the sprint never outlives the button.
    if (fingers_.empty()) return;
    fingers_.clear();
    endSprint();
}
