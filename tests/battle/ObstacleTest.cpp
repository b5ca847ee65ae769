/*
 * Checks the arena's obstacles (chasing sharks, a survival boss with limited time, a diamond
 * cluster from the pool) and the meat drop. An obstacle is built from a template and then started
 * with init(), after which Scene::runFor lets it act by itself. It learns about the player through
 * the ArenaRoles hooks and about the match through GameConfig::GameOngoing, so the tests steer it
 * by moving a plain node, replacing a hook or clearing that flag. Chases, bites and leaving are
 * all matters of time, and most checks fall just before or after a limit.
 */
#include "battle/arena/Obstacle.h"

#include <gmock/gmock.h>

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/Food.h"
#include "battle/arena/MeatChunks.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/events/GameEvents.h"
#include "framework/pool/ObjectPool.h"
#include "game/GameConfig.h"

namespace {

using namespace testing;

// Stands in for the arena with a bare node as the living player and a fixed chase speed.
class ObstacleTest : public Test {
protected:
    ObstacleTest() {
        GameConfig::GameOngoing = true;
        ArenaRoles::livingPlayer = [this] { return &player; };
        ArenaRoles::playerChaseSpeed = [] { return 6.f; };
    }

    // Building from the template is not enough: init() also arms what runs on a clock, such as the
    // boss's leave. A reused obstacle needs it again.
    Obstacle& make(int kind) {
        Node& node = Template::require(fmt::format("Obstacles/Obstacles_{}", kind)).instantiate();
        Obstacle& obstacle = node.get<Obstacle>();
        obstacle.init();
        return obstacle;
    }

    Node& player = Node::create("Player");
};

TEST_F(ObstacleTest, ASharkChasesThePlayerWithinReachAndOtherwiseSwimsHome) {
    Obstacle& shark = make(Obstacle::Shark);
    player.setPosition(Vec3(9, 0, 0));
    Scene::runFor(0.5);
    EXPECT_TRUE(shark.isAtking);
    EXPECT_LT(glm::distance(shark.node().position(), player.position()), 9);

    // Far off on the side away from home, so the way home never comes back within reach.
    const Vec3 at = shark.node().position();
    // Home is the origin, so this pushes the player 30 further out along the shark's own direction
    // from home. A shark at (3, 0, 0) would see the player go to (33, 0, 0).
    player.setPosition(at + normalized(flat(at)) * 30.f);
    Scene::runFor(20);
    EXPECT_TRUE(shark.isStandby);
    // It turns as slowly as it chases, so it keeps close round its post rather than on it.
    float farthest = 0;
    for (int i = 0; i < 100; ++i) {
        Scene::runFor(0.05);
        farthest = std::max(farthest, glm::length(shark.node().position()));
    }
    EXPECT_LT(farthest, 2.5f);
}

// Either condition alone must hold the shark at the origin, so the match is stopped first with a
// player in reach, then resumed with no living player.
TEST_F(ObstacleTest, ChasersHoldStillWithoutALivingPlayerOrARunningMatch) {
    Obstacle& shark = make(Obstacle::Shark);
    player.setPosition(Vec3(5, 0, 0));
    GameConfig::GameOngoing = false;
    Scene::runFor(1);
    EXPECT_EQ(shark.node().position(), Vec3(0));
    GameConfig::GameOngoing = true;
    ArenaRoles::livingPlayer = [] { return nullptr; };
    Scene::runFor(1);
    EXPECT_EQ(shark.node().position(), Vec3(0));
}

// The match is stopped so that the shark does not bite by itself and spoil the timing;
// tryDoPlayBattle still answers. The second try comes at 0.5 s, the third at 1.5 s.
TEST_F(ObstacleTest, AChaserBitesAtMostOnceASecondAndAgainOnceItsBiteClipHasEnded) {
    Obstacle& shark = make(Obstacle::Shark);
    GameConfig::GameOngoing = false;
    EXPECT_TRUE(shark.tryDoPlayBattle());
    Scene::runFor(0.5);
    EXPECT_FALSE(shark.tryDoPlayBattle());
    Scene::runFor(1);
    EXPECT_TRUE(shark.tryDoPlayBattle());
}

// This obstacle is parsed bare, with nothing to report the end of a bite. At 1.5 s the one-second
// spacing is over, so the refusal comes from the unfinished bite. Only the callback with 12 ends
// it; 10 does not.
TEST_F(ObstacleTest, WithoutTheEndOfItsBiteAChaserNeverBitesAgain) {
    Obstacle& still =
        Template::parse(R"(<Node name="Still" component="Obstacle" obType="2"/>)").instantiate().get<Obstacle>();
    EXPECT_TRUE(still.tryDoPlayBattle());
    Scene::runFor(1.5);
    EXPECT_FALSE(still.tryDoPlayBattle());
    still.finishActionCallBack(10);
    EXPECT_FALSE(still.tryDoPlayBattle());
    still.finishActionCallBack(12);
    EXPECT_TRUE(still.tryDoPlayBattle());
}

// The player stands 200 away, so the chase can be read from the boss's z. The checks at 14.9 s and
// 15.1 s lie on either side of the leave, which raises the pointer event with null.
TEST_F(ObstacleTest, TheSurvivalBossChasesForFifteenSecondsAndItsPointerHidesAsItLeaves) {
    player.setPosition(Vec3(0, 0, 200));
    std::vector<Obstacle*> pointed;
    GameEvents::OnBossDisChange.subscribe(&player, [&](Obstacle* boss) { pointed.push_back(boss); });
    Obstacle& boss = make(Obstacle::SurvivalBoss);
    Scene::runFor(14.9);
    EXPECT_TRUE(boss.node().active());
    ASSERT_FALSE(pointed.empty());
    EXPECT_EQ(pointed.back(), &boss);
    EXPECT_GT(boss.node().position().z, 50);
    Scene::runFor(0.2);
    EXPECT_FALSE(boss.node().active());
    EXPECT_EQ(pointed.back(), nullptr);
}

// Every init() arms a leave 15 s ahead. The first is due at 15 s but the boss is parked at 10 s
// and armed again for 25 s, so it must still be there at 20 s. Arming at 20 s moves the leave to
// 35 s, and the match end at 30 s cancels that one too.
TEST_F(ObstacleTest, AnOldLeaveNeverCutsTheSurvivalBossShort) {
    player.setPosition(Vec3(0, 0, 200));
    int leavings = 0;
    GameEvents::OnBossDisChange.subscribe(&player, [&](Obstacle* boss) { leavings += boss == nullptr; });
    Obstacle& boss = make(Obstacle::SurvivalBoss);
    Scene::runFor(10);
    boss.SetActive(false);  // Parked early, then sent out again.
    boss.node().setActive(true);
    boss.init();
    Scene::runFor(10);
    EXPECT_TRUE(boss.node().active()) << "its second chase has 5 s to go";
    EXPECT_EQ(leavings, 0);

    boss.init();  // Armed twice: the first leave goes.
    Scene::runFor(10);
    EXPECT_TRUE(boss.node().active());
    GameEvents::OnGameOver.raise();
    Scene::runFor(10);
    EXPECT_EQ(leavings, 0) << "nothing leaves after the end";
    EXPECT_FALSE(boss.isAtking);
}

// Parking the cluster with SetActive(false) gives it back to the pool, so the second request
// returns the same object. The address check makes sure that the hidden gem belongs to a reused
// cluster and not to a new one.
TEST_F(ObstacleTest, AReusedDiamondClusterShowsAllItsGemsAgain) {
    const std::string key = "Obstacles/Obstacles_6";
    const auto load = [&](const std::string& path) -> PoolItem* {
        return &Template::require(path).instantiate().get<Obstacle>();
    };
    Obstacle& cluster = ObjectPool::Instance().getObject<Obstacle>(load, key);
    cluster.init();
    cluster.node().child("Gem_2").setActive(false);
    cluster.SetActive(false);
    Obstacle& again = ObjectPool::Instance().getObject<Obstacle>(load, key);
    ASSERT_EQ(&again, &cluster);
    again.init();
    EXPECT_TRUE(again.node().child("Gem_2").activeSelf());
}

// init hands the five chunks over through the callback, each worth the amount passed in. gotoPool
// is called after each chunk is eaten but parks the drop only when no chunk is left.
TEST(MeatDropTest, ChunksTurnEdibleAfterASecondAndTheDropParksWhenTheLastIsEaten) {
    Food& food = Template::require("Food/Food").instantiate().get<Food>();
    std::vector<Node*> handed;
    food.init([&](const std::vector<Node*>& chunks) { handed = chunks; }, 12);
    ASSERT_EQ(handed.size(), 5u);
    MeatChunks& chunk = handed[0]->get<MeatChunks>();
    EXPECT_EQ(chunk.getMeatChunks(), 12);
    Scene::runFor(0.9);
    EXPECT_FALSE(chunk.getIsCanEat());
    Scene::runFor(0.2);
    EXPECT_TRUE(chunk.getIsCanEat());

    // Stops one short, so four of the five chunks are gone and the drop must still be up.
    for (size_t i = 0; i + 1 < handed.size(); ++i) {
        handed[i]->setActive(false);
        food.gotoPool();
    }
    EXPECT_TRUE(food.node().active());
    handed.back()->setActive(false);
    food.gotoPool();
    EXPECT_FALSE(food.node().active());

    // A reused drop must bring its eaten chunks back, and their second of waiting starts afresh.
    food.node().setActive(true);
    food.init([&](const std::vector<Node*>& chunks) { handed = chunks; }, 4);
    EXPECT_EQ(handed.size(), 5u);
    EXPECT_TRUE(handed.back()->activeSelf());
    EXPECT_FALSE(handed.back()->get<MeatChunks>().getIsCanEat());
}

}  // namespace
