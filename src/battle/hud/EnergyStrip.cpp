/*
 * Applies signed changes to the shared sprint reserve as they arrive by event, then redraws the
 * bar from the stored result, so the bar and the reserve cannot drift apart.
 */
#include "battle/hud/EnergyStrip.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(EnergyStrip);

void EnergyStrip::fields(Fields& fields) {
    Component::fields(fields);
    fields("EnergyTotalTime", EnergyTotalTime);
    fields("EnergyBar", EnergyBar);
}

void EnergyStrip::wake() {
    GameEvents::OnEnergyChange.subscribe(this, [this](float value) { OnEnergyChange(value); });
}

void EnergyStrip::initStrip() {
    GameConfig::EnergyTotalTimeValue = EnergyTotalTime;
    if (EnergyBar) EnergyBar->setFillAmount(1);
}

void EnergyStrip::OnEnergyChange(float value) {
    GameConfig::EnergyTotalTimeValue = std::clamp(GameConfig::EnergyTotalTimeValue + value, 0.f, fullReserve);
    // The clamp above turns an overdraw into exactly 0, so this test catches the last step even
    // when it asks for more than was left.
    if (GameConfig::EnergyTotalTimeValue <= 0) MyGlobal::StopStripAudioSource();
    showLevel();
}

void EnergyStrip::showLevel() {
    if (!EnergyBar) return;
    // With 1.75 left of 3.5 the fill is 0.5. A total of zero from the template gives an empty bar
    // instead of a division by zero.
    EnergyBar->setFillAmount(EnergyTotalTime > 0 ? GameConfig::EnergyTotalTimeValue / EnergyTotalTime : 0);
}

void EnergyStrip::showOrHideEnergy(bool isShow) {
    node().setActive(isShow);
}
