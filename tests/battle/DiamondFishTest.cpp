/*
 * Starts a diamond fish, lets the scene clock run and checks its heading, its bounds and its hits.
 * The fixture calls init before a test calls startMove. takeHit(true) is a hit by the player,
 * whose last one pays into battleGetDiamond; takeHit(false) is a bot's and pays nothing.
 */
#include "battle/arena/DiamondFish.h"

#include <gmock/gmock.h>

#include "battle/arena/ArenaRoles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/GameConfig.h"

namespace {

using namespace testing;

class DiamondFishTest : public Test {
protected:
    DiamondFishTest() {
        GameConfig::GameOngoing = true;
        GameConfig::battleGetDiamond = 0;
        fish.init(true);
    }

    DiamondFish& fish = Template::require("PropFish/DiamondFish").instantiate().get<DiamondFish>();
};

TEST_F(DiamondFishTest, ItSetsOffTowardsThePlayer) {
    const Vec3 player(0, 0, 40);
    fish.startMove(Vec3(30, 0, 10), player);
    EXPECT_TRUE(fish.node().active());
    const float before = glm::distance(fish.node().position(), player);
    Scene::runFor(2);
    EXPECT_LT(glm::distance(fish.node().position(), player), before - 5);
}

TEST_F(DiamondFishTest, ItShiesAwayFromANearBot) {
    Node& bot = Node::create("Bot");
    // Answers the arena's search with this one bot when it lies within the asked distance. The bot
    // is held by reference, so moving it after the start is noticed: at z 30 it blocks the way
    // from 20 to 60, and fleeing means heading towards -z.
    ArenaRoles::nearestRival = [&bot](Vec3 at, float distance, float) {
        return glm::distance(at, bot.position()) <= distance ? &bot : nullptr;
    };
    fish.startMove(Vec3(0, 0, 20), Vec3(0, 0, 60));
    bot.setPosition(Vec3(0, 0, 30));
    Scene::runFor(0.1);
    EXPECT_LT(fish.moveDirection().z, -0.99f);
}

TEST_F(DiamondFishTest, AtAWallItTurnsBackTowardsTheMiddle) {
    // The fish starts on the wall with the player 10 units beyond it, so its first heading leads
    // out. From z 10 the middle lies towards -z, hence both components turn negative.
    fish.startMove(Vec3(GameConfig::boundaryLimitMaxX, 0, 10), Vec3(GameConfig::boundaryLimitMaxX + 10, 0, 10));
    Scene::runFor(0.02);
    EXPECT_LT(fish.moveDirection().x, 0);
    EXPECT_LT(fish.moveDirection().z, 0);
    EXPECT_LE(fish.node().position().x, GameConfig::boundaryLimitMaxX);
}

TEST_F(DiamondFishTest, HitsCountOnceASecondAndThePlayersLastHitPaysItsGems) {
    fish.startMove(Vec3(0, 0, 20), Vec3(0, 0, 60));
    fish.takeHit(true);
    // Falls within the same second and is not counted. The counted hits come at 0, 1.1 and 2.2 s,
    // and the third breaks the fish.
    fish.takeHit(true);
    EXPECT_EQ(fish.curAttackedNumber(), fish.AttackedNumber - 1);
    Scene::runFor(1.1);
    fish.takeHit(true);
    Scene::runFor(1.1);
    EXPECT_EQ(GameConfig::battleGetDiamond, 0);
    fish.takeHit(true);
    EXPECT_FALSE(fish.node().active());
    EXPECT_EQ(GameConfig::battleGetDiamond, fish.DiamondNumber);
}

TEST_F(DiamondFishTest, ABotsLastHitBreaksItForNothingAndEveryStartGivesFullHits) {
    // One hit now breaks the fish, and the restart below must refill its hits from this same
    // number.
    fish.AttackedNumber = 1;
    fish.startMove(Vec3(0, 0, 20), Vec3(0, 0, 60));
    fish.takeHit(false);
    EXPECT_FALSE(fish.node().active());
    EXPECT_EQ(GameConfig::battleGetDiamond, 0);
    fish.init(true);
    fish.startMove(Vec3(0, 0, 20), Vec3(0, 0, 60));
    EXPECT_EQ(fish.curAttackedNumber(), 1);
    EXPECT_FALSE(fish.isCanHit());
}

}  // namespace
