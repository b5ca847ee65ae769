/*
 * Loads the shipped battle maps in a graphics context and checks the content that a match relies
 * on. One suite runs the same checks on three maps: bounds, spawn points, role starts and fish
 * schools. The other plays two maps repeatedly and follows the turns by which their stones show or
 * stay hidden. Both load a scene, run one frame and only then fetch the map object.
 */
#include <gmock/gmock.h>

#include "battle/arena/FishSchoolManage.h"
#include "battle/arena/GameScenes.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/data/DataManage.h"
#include "game/GameConfig.h"
#include "support/RecordProfile.h"

namespace {

using namespace testing;

// Measured from the origin to each wall, so an arena is at least 120 across on both axes.
constexpr float leastReach = 60;

/// Each battle map as shipped: an arena wide enough, spawn points spread inside it, rivals' starts and schools.
class BattleMapsTest : public TestWithParam<const char*> {
protected:
    BattleMapsTest() {
        GameWindow::requireContext();
        DataManage::Instance().loadShippedTables();
    }
};

TEST_P(BattleMapsTest, TheMapHoldsAWideArenaWithItsPointsInsideAndItsSchools) {
    Scene::loadNow(GetParam());
    Scene::runFrame(1.0 / 60);
    GameScenes* map = GameScenes::gameScenes();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->node().name(), "GameScenes");
    EXPECT_LE(map->BoundaryLimitMinX, -leastReach);
    EXPECT_GE(map->BoundaryLimitMaxX, leastReach);
    EXPECT_LE(map->BoundaryLimitMinZ, -leastReach);
    EXPECT_GE(map->BoundaryLimitMaxZ, leastReach);
    const std::vector<Vec3> points = map->getPonit();
    EXPECT_THAT(points.size(), AllOf(Ge(30u), Le(50u)));
    for (const Vec3 point : points) {
        EXPECT_EQ(point.y, 0);
        // No spawn point may lie within 1 of the origin, which also catches a point left at zero.
        EXPECT_GT(glm::length(point), 1);
        // The comparisons are strict: a point on a wall fails.
        EXPECT_THAT(point.x, AllOf(Gt(map->BoundaryLimitMinX), Lt(map->BoundaryLimitMaxX)));
        EXPECT_THAT(point.z, AllOf(Gt(map->BoundaryLimitMinZ), Lt(map->BoundaryLimitMaxZ)));
    }
    EXPECT_GE(map->getRoleCreatePoints().size(), 10u);
    EXPECT_NE(map->node().find("SceneEffects"), nullptr);
    const Node* schools = map->node().find("FishSchools");
    // Stops the test here, because the next line dereferences the node.
    ASSERT_NE(schools, nullptr);
    const auto* manage = schools->tryGet<FishSchoolManage>();
    ASSERT_NE(manage, nullptr);
    // As many areas as the battle's school plan has.
    EXPECT_EQ(manage->flockBoxes.size(), 8u);
    EXPECT_FALSE(manage->FishSchoolObject.empty());
}

INSTANTIATE_TEST_SUITE_P(Maps, BattleMapsTest, Values("Map_1001", "Map_1002", "Map_1003"));

/// The stone decoration of the two battle maps over a player's finished games.
class StoneDecorationTest : public RecordProfile {
protected:
    StoneDecorationTest() {
        GameWindow::requireContext();
        DataManage::Instance().loadShippedTables();
        user.Init();
    }

    /// Loads the map and sets its match up, as the battle screen does; says whether the stones show.
    static bool playOn(const char* scene) {
        Scene::loadNow(scene);
        Scene::runFrame(1.0 / 60);
        GameScenes* map = GameScenes::gameScenes();
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the next line leaves before the null pointer is used.
        if (!map || !map->BgDecorate) ADD_FAILURE() << scene << " binds no stone decoration";
        if (!map || !map->BgDecorate) return false;
        EXPECT_FALSE(map->BgDecorate->allBelow<Model>().empty()) << scene;
        // This call both decides the showing and uses up the map's turn, so playing a map twice
        // gives different answers.
        map->setStoneShowOrHide(true);
        return map->BgDecorate->activeSelf();
    }
};

TEST_F(StoneDecorationTest, HiddenForTheFirstSevenGamesThenEveryOtherBattleOnEachMap) {
    // Six finished games mean the seventh is being played: still too early for stones, however
    // many maps are loaded.
    user.setPlayGameOverNumber(6);
    for (const char* scene : {"Map_1001", "Map_1002", "Map_1001", "Map_1002"}) EXPECT_FALSE(playOn(scene)) << scene;
    // Hidden battles must leave both turn flags alone, or the sequence below would start at the
    // wrong place.
    EXPECT_TRUE(GameConfig::isOceanStone) << "the turns start only from the seventh game";
    EXPECT_FALSE(GameConfig::isVolcanoStone);

    user.setPlayGameOverNumber(7);
    // Each map shows by its own flag, which then flips. Map_1001 starts at true and gives true,
    // false, true; Map_1002 starts at false and gives false, true, false. Mixing the maps proves
    // that neither takes the other's turn.
    const std::vector<std::pair<const char*, bool>> battles = {{"Map_1001", true},  {"Map_1001", false},
                                                               {"Map_1002", false}, {"Map_1001", true},
                                                               {"Map_1002", true},  {"Map_1002", false}};
    for (const auto& [scene, shown] : battles) EXPECT_EQ(playOn(scene), shown) << scene;
}

}  // namespace
