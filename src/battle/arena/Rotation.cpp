/*
 * Adds a small turn each fixed step, multiplied on the left so a tilted node still turns about the
 * world's axis.
 */
#include "battle/arena/Rotation.h"

#include "engine/core/Clock.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(Rotation);

void Rotation::fixedUpdate() {
    Node& self = node();
    self.setRotation(glm::angleAxis(glm::radians(GameConfig::crownRotSpeed * Clock::deltaTime()), worldUp) *
                     self.rotation());
}
