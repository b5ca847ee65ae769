#include "ui/showcase/AutoRotate.h"

#include <cmath>

#include "engine/scene/Node.h"

REGISTER_COMPONENT(AutoRotate);

void AutoRotate::start() {
    euler = node().localEuler();
}

void AutoRotate::update() {
    // The spin lives in `euler` rather than being read back, so it never drifts from what was set.
    euler.z = std::fmod(euler.z + degreesPerSecond * Clock::deltaTime(), 360.0f);
    node().setLocalEuler(euler);
}
