/*
 * Turns contacts with the boss's mouth into eating and biting, for as long as a touch lasts. It
 * does nothing until init has linked a boss, nor while the match is stopped or over.
 */
#include "battle/arena/BossTrigger.h"

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/Boss.h"
#include "battle/arena/Monster.h"
#include "battle/arena/ShoalFood.h"
#include "battle/roles/RoleControl.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(BossTrigger);

void BossTrigger::onTriggerStay(Trigger& other) {
    if (!curBoss_ || !GameConfig::GameOngoing || GameConfig::OnGameOver) return;
    Boss& boss = *curBoss_;
    const std::string& tag = other.tag();
    if (tag == "Monster") {
        Monster* monster = other.node().tryGet<Monster>();
        // The boss takes a prey in any case, even one already on its way into another mouth.
        if (!monster) return;
        // The result is ignored on purpose: a running animation does not save the prey.
        boss.tryDoPlayEatAction();
        boss.onMonsterHit(*monster);
    } else if (tag == "Shoal") {
        if (ShoalFood* fish = other.node().tryGet<ShoalFood>()) {
            // The callback may run after this call, so it keeps a handle and tests it before use.
            const Handle<Boss> eater = boss;
            fish->BeEaten(boss.mouth(), false, [eater](bool swallowed) {
                if (swallowed && eater) eater->tryDoPlayEatAction();
            });
        }
    } else if (tag == "Player" || tag == "Enemy") {
        atkToRole(ArenaRoles::roleOf(other.node()));
    }
}

void BossTrigger::atkToRole(RoleControl* role) {
    if (!role || role->invincibleType || !curBoss_) return;
    // Invincibility is checked first because tryDoPlayBattle starts the interval. One bite hurts
    // one role: a second role in the mouth must wait for a later bite.
    if (curBoss_->tryDoPlayBattle()) curBoss_->onRoleHit(*role);
}
