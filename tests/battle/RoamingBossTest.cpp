/*
 * Steps a boss through patrol, catches and bites in a scene that holds little else. The fixture
 * caches a food row, marks the match as running and starts the boss on four corner points; the
 * tests then put prey at its mouth or ask it for an action, and let Scene::runFor turn that into
 * movement and contact. The GameConfig flags are static and shared, so a test that changes one
 * changes how the boss behaves from then on.
 */
#include "battle/arena/Boss.h"

#include <gmock/gmock.h>

#include "battle/arena/Monster.h"
#include "battle/arena/ShoalFood.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFood.h"
#include "game/GameConfig.h"

namespace {

using namespace testing;

class RoamingBossTest : public Test {
protected:
    RoamingBossTest() {
        DFood shrimp;
        shrimp.id = 1;
        shrimp.speed = 2;
        // Member initialisers run before this body, so the boss node already exists here; the row
        // only has to be cached before initBoss.
        DataManage::Instance().cacheTable("DFood", std::vector{shrimp});
        GameConfig::GameOngoing = true;
        GameConfig::OnGameOver = false;
        boss.initBoss(points);
    }

    /// Something that touches the mouth in the next step.
    Node& atMouth(Node& thing) {
        thing.setPosition(boss.mouth().position());
        return thing;
    }

    std::vector<Vec3> points{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
    Boss& boss = Template::require("Boss/Boss").instantiate().get<Boss>();
};

TEST_F(RoamingBossTest, ItPatrolsTheSpawnPointsAndHoldsWhileTheMatchIsHeld) {
    EXPECT_THAT(points, Contains(boss.node().position()));
    Vec3 before = boss.node().position();
    Scene::runFor(1);
    EXPECT_GT(glm::distance(boss.node().position(), before), 3);

    GameConfig::GameOngoing = false;
    // Measured afresh, because the boss has moved on during the first second.
    before = boss.node().position();
    Scene::runFor(1);
    EXPECT_EQ(boss.node().position(), before);
    GameConfig::GameOngoing = true;
    Scene::runFor(1);
    EXPECT_GT(glm::distance(boss.node().position(), before), 3);
}

TEST_F(RoamingBossTest, APreyAtTheMouthIsCaughtEvenWhileTheBossIsStillEating) {
    // The probe itself starts the eating, so the boss is already busy when the prey arrives.
    EXPECT_TRUE(boss.tryDoPlayEatAction());
    Monster& prey = Template::require("Monster/Monster_201").instantiate().get<Monster>();
    std::vector<Vec3> around{{50, 0, 50}, {60, 0, 60}};
    prey.initMonster(around);
    atMouth(prey.node());
    Scene::runFor(0.02);
    EXPECT_TRUE(prey.isCoverEat);
    EXPECT_FALSE(prey.isPlayerEat);
    EXPECT_EQ(prey.beEatenActor.get(), &boss.mouth());
}

TEST_F(RoamingBossTest, ItTakesAPreyFromAnotherMouth) {
    Monster& prey = Template::require("Monster/Monster_201").instantiate().get<Monster>();
    std::vector<Vec3> around{{50, 0, 50}, {60, 0, 60}};
    prey.initMonster(around);
    Node& otherMouth = Node::create("OtherMouth");
    otherMouth.setPosition(Vec3(80, 0, 80));
    // The prey is first held by a mouth at (80, 0, 80). The boss has to replace both the recorded
    // eater and the player's claim.
    prey.takeDamage(otherMouth, true);
    atMouth(prey.node());
    Scene::runFor(0.02);
    EXPECT_EQ(prey.beEatenActor.get(), &boss.mouth());
    EXPECT_FALSE(prey.isPlayerEat) << "the player no longer gets it";
}

TEST_F(RoamingBossTest, OnlyASchoolFishItReallySwallowsStartsTheEatAnimation) {
    const Template& fish = Template::parse(
        R"(<Node name="Minnow" tag="Shoal" component="ShoalFood"><Add component="SphereTrigger" radius="0.3"/></Node>)");
    Node& taken = fish.instantiate();
    Node& otherMouth = Node::create("OtherMouth");
    // Already being swallowed elsewhere, this fish must not start the boss's animation.
    taken.get<ShoalFood>().BeEaten(otherMouth, false, {});
    atMouth(taken);
    Scene::runFor(0.3);
    EXPECT_TRUE(boss.tryDoPlayEatAction());
    // Ends the eating that the probe above started; otherwise the last check would fail to start
    // an action whatever the fresh fish did.
    boss.finishActionCallBack(11);

    Node& fresh = atMouth(fish.instantiate());
    Scene::runFor(0.3);
    EXPECT_FALSE(fresh.activeSelf());
    EXPECT_FALSE(boss.tryDoPlayEatAction());
}

TEST_F(RoamingBossTest, ABiteWaitsASecondAndTheEndOfTheLastBite) {
    GameConfig::GameOngoing = false;
    EXPECT_TRUE(boss.tryDoPlayBattle());
    Scene::runFor(0.5);
    // Refused after 0.5 s and accepted after 2.5 s, although the match is held throughout.
    EXPECT_FALSE(boss.tryDoPlayBattle());
    Scene::runFor(2);
    // The bite clip reported its end by itself.
    EXPECT_TRUE(boss.tryDoPlayBattle());
}

}  // namespace
