/*
 * Decides what happens when a role's trigger contact is one of the arena's own things, choosing by
 * the tag of the touched node. Harpoon mode is tested first in both entry points and diverts the
 * touch to a branch that clears things away without eating. Otherwise prey, school fish and the
 * gem fish are handled on stay, while obstacles go through one shared path from both calls, told
 * apart by a flag. Things taken here are switched off at once, and that inactive state keeps a
 * repeated call from paying twice.
 */
#include "battle/arena/ArenaContactRules.h"

#include <string>

#include "battle/arena/DiamondFish.h"
#include "battle/arena/Food.h"
#include "battle/arena/MeatChunks.h"
#include "battle/arena/Monster.h"
#include "battle/arena/Obstacle.h"
#include "battle/arena/ShoalFood.h"
#include "battle/roles/RoleControl.h"
#include "engine/physics/Trigger.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"

void ArenaContactRules::enter(RoleControl& role, Trigger& other) {
    if (RoleControl::isHarpoonMode()) {
        clearInHarpoonMode(role, other);
    } else if (other.tag() == "Obstacles") {
        touchObstacle(role, other, true);
    }
}

void ArenaContactRules::stay(RoleControl& role, Trigger& other) {
    if (RoleControl::isHarpoonMode()) {
        clearInHarpoonMode(role, other);
        return;
    }
    const std::string& tag = other.tag();
    Node& touched = other.node();
    if (tag == "Monster") {
        Monster* monster = touched.tryGet<Monster>();
        // A prey with isCoverEat set is skipped, so a role does not start eating it again on each
        // step of the touch.
        if (monster && !monster->isCoverEat) role.DoPlayEatAction(*monster);
    } else if (tag == "Shoal") {
        if (ShoalFood* fish = touched.tryGet<ShoalFood>()) role.DoPlayEatShoal(*fish);
    } else if (tag == "Meat") {
        eatMeat(role, other);
    } else if (tag == "Obstacles") {
        touchObstacle(role, other, false);
    } else if (tag == "Diamonds") {
        touched.setActive(false);
        GameEvents::OnLiveGetAni.raise(GemBanner);
    } else if (tag == "DiamondFish") {
        DiamondFish* fish = touched.tryGet<DiamondFish>();
        // This runs on every step of the touch, but the fish ignores hits for a second after each
        // one, so a long touch costs it one hit a second.
        if (fish && role.GetIsCanBattle()) fish->takeDamage(&role);
    }
}

void ArenaContactRules::touchObstacle(RoleControl& role, Trigger& other, bool entering) {
    Obstacle* obstacle = other.node().tryGet<Obstacle>();
    // In boss mode the player passes through every obstacle, pickups included, while bots still
    // react to them.
    if (!obstacle || (role.isPlayer && GameConfig::isBossMode)) return;
    const int kind = obstacle->getObstacleType();
    if (kind == Obstacle::Mine) {
        // Needs the entry flag: from stay, the 20 damage would be dealt again on each step of the
        // same touch.
        if (entering && role.isPlayer && !role.invincibleType) role.takeDamage(MineDamage, nullptr);
        return;
    }
    // Enter and stay can both report one pickup. The first call switches it off and the second
    // stops here, so the buff is given once.
    if (!Obstacle::isPickup(kind) || !obstacle->node().activeSelf()) return;
    // Taken in place: it stays in its owner's list until the match ends.
    obstacle->node().setActive(false);
    takePickup(role, kind);
}

void ArenaContactRules::takePickup(RoleControl& role, int kind) {
    // Only these three kinds add to the party count, whether the player or a bot took them. A
    // clock or candy taken by a bot just disappears.
    const bool countsForParty = kind == Obstacle::Star || kind == Obstacle::SpeedUp || kind == Obstacle::Magnet;
    switch (kind) {
        case Obstacle::Star:
            role.setPlayerInvincible(BuffSeconds, BuffSeconds);
            if (role.isPlayer) MyGlobal::setTaskProgress(StarTask, 1);
            break;
        case Obstacle::SpeedUp:
            role.setPlayerSpeedUp(BuffSeconds, BuffSeconds);
            if (role.isPlayer) MyGlobal::setTaskProgress(SpeedUpTask, 1);
            break;
        case Obstacle::Magnet: role.setPlayerMagnet(BuffSeconds, BuffSeconds); break;
        case Obstacle::Clock:
            if (role.isPlayer) GameEvents::OnAddBattleTime.raise();
            break;
        case Obstacle::FestivalCandy:
            if (role.isPlayer) GameConfig::thisGameFestival += 1;
            break;
        default: break;
    }
    if (countsForParty && GameConfig::gameType == MatchType::Party) {
        GameConfig::thisGameKillPropNumber += 1;
        GameEvents::OnPartyScoreChange.raise();
    }
}

void ArenaContactRules::eatMeat(RoleControl& role, Trigger& touched) {
    MeatChunks* chunk = touched.node().tryGet<MeatChunks>();
    // A chunk that cannot be eaten yet stays in place and is tried again on the next step.
    if (!chunk || !chunk->getIsCanEat() || !touched.node().activeSelf()) return;
    const int blood = chunk->getMeatChunks();
    role.OnRolePlayAni(1);
    role.OnRoleEatChange(0, blood);
    touched.node().setActive(false);
    if (role.isPlayer) GameEvents::OnPlayerBattleTips.raise(touched.node().position(), 1, std::to_string(blood));
    afterChunk(touched);
}

void ArenaContactRules::afterChunk(Trigger& chunk) {
    if (Node* drop = chunk.node().parent()) {
        // Called after each chunk, with that chunk already switched off. A chunk whose parent has
        // no Food is simply left hidden.
        if (Food* food = drop->tryGet<Food>()) food->gotoPool();
    }
}

void ArenaContactRules::clearInHarpoonMode(RoleControl& role, Trigger& other) {
    const std::string& tag = other.tag();
    Node& touched = other.node();
    if (tag == "Monster") {
        if (Monster* monster = touched.tryGet<Monster>()) monster->HideMonster();
    } else if (tag == "Shoal") {
        if (touched.tryGet<ShoalFood>()) touched.setActive(false);
    } else if (tag == "Meat") {
        MeatChunks* chunk = touched.tryGet<MeatChunks>();
        if (!chunk || !chunk->getIsCanEat() || !touched.activeSelf()) return;
        touched.setActive(false);
        // The chunk vanishes for any role, but only the player gains energy. The gain is not
        // trimmed here: at 3.4 the full 0.7 is still raised, at 3.5 nothing is.
        if (role.isPlayer && GameConfig::EnergyTotalTimeValue < FullEnergy)
            GameEvents::OnEnergyChange.raise(MeatEnergy);
        afterChunk(other);
    } else if (tag == "Obstacles") {
        Obstacle* obstacle = touched.tryGet<Obstacle>();
        // Candy is the only obstacle cleared in this mode; mines and buff pickups stay where they
        // are.
        if (!obstacle || obstacle->getObstacleType() != Obstacle::FestivalCandy || !touched.activeSelf()) return;
        touched.setActive(false);
        if (role.isPlayer) GameConfig::thisGameFestival += 1;
    }
}
