#include "battle/arena/ArenaContactRules.h"

#include "battle/arena/DiamondFish.h"
#include "battle/arena/Food.h"
#include "battle/arena/MeatChunks.h"
#include "battle/arena/Obstacle.h"
#include "battle/roles/RoleControl.h"
#include "engine/physics/Trigger.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"

void ArenaContactRules::enter(RoleControl& role, Trigger& other) {
    const std::string& tag = other.tag();
    if (tag == "Obstacles") {
        takePickup(role, other);
    } else if (tag == "Diamonds") {
        if (!role.isPlayer) return;
        GameConfig::liveThisGameGetGem += 1;
        other.node().setActive(false);
    }
}

void ArenaContactRules::stay(RoleControl& role, Trigger& other) {
    const std::string& tag = other.tag();
    if (tag == "Meat") {
        eatMeat(role, other);
    } else if (tag == "DiamondFish") {
        DiamondFish* fish = other.node().tryGet<DiamondFish>();
        if (fish && role.GetIsCanBattle()) fish->takeDamage(&role);
    }
}

void ArenaContactRules::takePickup(RoleControl& role, Trigger& touched) {
    Obstacle* obstacle = touched.node().tryGet<Obstacle>();
    if (!obstacle) return;
    const int kind = obstacle->getObstacleType();
    if (kind == Obstacle::Mine) {
        if (role.isPlayer && !role.invincibleType) role.takeDamage(MineDamage, nullptr);
        return;
    }
    if (!Obstacle::isPickup(kind) || (role.isPlayer && GameConfig::isBossMode)) return;
    switch (kind) {
        case Obstacle::Star:
            role.setPlayerInvincible(GameConfig::playerInvincibleTimeMaxTime, BuffSeconds);
            if (role.isPlayer) MyGlobal::setTaskProgress(StarTask, 1);
            break;
        case Obstacle::SpeedUp:
            role.setPlayerSpeedUp(GameConfig::playerAccelerateMaxTime, BuffSeconds);
            if (role.isPlayer) MyGlobal::setTaskProgress(SpeedUpTask, 1);
            break;
        case Obstacle::Magnet: role.setPlayerMagnet(GameConfig::playerMagnetMaxTime, BuffSeconds); break;
        case Obstacle::Clock:
            if (role.isPlayer) GameEvents::OnAddBattleTime.raise();
            break;
        case Obstacle::FestivalCandy:
            if (role.isPlayer) GameConfig::thisGameFestival += 1;
            break;
        default: break;
    }
    // Taken in place: it stays in its owner's list until the match ends.
    obstacle->node().setActive(false);
}

void ArenaContactRules::eatMeat(RoleControl& role, Trigger& touched) {
    MeatChunks* chunk = touched.node().tryGet<MeatChunks>();
    if (!chunk || !chunk->getIsCanEat() || !touched.node().activeSelf()) return;
    role.setLife(role.life() + static_cast<float>(chunk->getMeatChunks()));
    touched.node().setActive(false);
    if (Node* drop = touched.node().parent()) {
        if (Food* food = drop->tryGet<Food>()) food->gotoPool();
    }
}
