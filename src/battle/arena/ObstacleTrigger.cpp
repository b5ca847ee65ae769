/*
 * Turns the player's stay in the trigger into damage, paced by the owner's tryDoPlayBattle; until
 * init has set the owner, contacts are ignored.
 */
#include "battle/arena/ObstacleTrigger.h"

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/Obstacle.h"
#include "battle/roles/RoleControl.h"

REGISTER_COMPONENT(ObstacleTrigger);

void ObstacleTrigger::init(Obstacle& obstacle, bool canDestoryMine, int obActack) {
    obstacle_ = obstacle;
    canDestoryMine_ = canDestoryMine;
    obActack_ = obActack;
}

void ObstacleTrigger::onTriggerStay(Trigger& other) {
    if (other.tag() != "Player" || !obstacle_) return;
    RoleControl* role = ArenaRoles::roleOf(other.node());
    // The role is checked first, so a collider without one does not use up an attack.
    if (role && obstacle_->tryDoPlayBattle()) onRoleHit(*role);
}

void ObstacleTrigger::onRoleHit(RoleControl& role) {
    if (!role.invincibleType) role.takeDamage(obActack_, nullptr);
}
