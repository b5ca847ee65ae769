/*
 * Steps the position towards the destination by speed times step length.
 */
#include "engine/physics/NavigationAgent.h"

REGISTER_COMPONENT(NavigationAgent);

void NavigationAgent::fixedUpdate() {
    position_ = moveTowards(position_, destination_, speed_ * Clock::fixedStep);
}
