/*
 * Builds populated battle scenes in a real graphics context, runs them for a moment under a camera
 * looking straight down, draws a frame and holds its triangle and draw-call counters to fixed
 * limits. The fixture fills the global match state and the hooks through which creatures ask for a
 * player. Each test then puts up its camera and scenery, raises the view and centre events, lets
 * time pass and only then draws, so the counters describe a settled scene.
 */
#include <gmock/gmock.h>

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/Boss.h"
#include "battle/arena/DiamondFish.h"
#include "battle/arena/GameScenes.h"
#include "battle/arena/MonsterManage.h"
#include "battle/arena/Obstacle.h"
#include "battle/roles/ArenaContacts.h"
#include "engine/core/Random.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "support/RecordProfile.h"

namespace {

/// The arena under the match camera with the shipped tables: prey, a meat drop, pickups, the roaming boss and the gem
/// fish round a stand-in player, within the frame's budget of triangles and draw calls. GULPMAW_SHOTS names a folder
/// for the picture.
class ArenaShotTest : public RecordProfile {
protected:
    ArenaShotTest() {
        GameWindow::requireContext();
        DataManage::Instance().loadShippedTables();
        user.Init();
        // A fixed seed repeats the random choices, so counters and pictures can be compared
        // between runs.
        Random::seed(3);
        GameConfig::gameType = MatchType::Battle;
        GameConfig::GameOngoing = true;
        GameConfig::OnGameOver = false;
        GameConfig::cameraHight = 26;
        // The hook asks the fixture at call time and holds its address, so it may be called only
        // while the fixture lives.
        ArenaRoles::livingPlayer = [this] { return &player; };
        ArenaRoles::playerChaseSpeed = [] { return 5.f; };
    }

    // The initialiser runs before the constructor's body, so the node exists when the hook is set.
    // The scene owns it.
    Node& player = Node::create("Player");
};

TEST_F(ArenaShotTest, TheMatchCameraSeesTheArenasCreaturesWithinTheDrawBudget) {
    Template::parse(R"(<Node name="Rig" component="CameraFollow" cameraTs="Camera" at="0,26,0">
                           <Node name="Camera" component="Camera" rotation="90,0,0" clear="#2f86c8"
                                 haze="#2f86c880"/>
                       </Node>)")
        .instantiate();
    Template::require("Scenery/Ocean").instantiate();
    std::vector<Vec3> points;
    // Spread over the arena as a map's spawn points are.
    constexpr int pointCount = 40;
    points.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        const int column = i % 8, row = i / 8;
        // Eight columns by five rows, from -55 to about 55 on both axes: i = 13 is column 5, row
        // 1, at x = 23.5, z = -27.5.
        points.push_back(Vec3(-55 + static_cast<float>(column) * 15.7f, 0, -55 + static_cast<float>(row) * 27.5f));
    }
    MonsterManage::Instance()->initMonsters(points);
    Boss& boss = Template::require("Boss/Boss").instantiate().get<Boss>();
    boss.initBoss(points);
    DiamondFish& gemFish = Template::require("PropFish/DiamondFish").instantiate().get<DiamondFish>();
    gemFish.startMove(Vec3(8, 0, -10), Vec3(0));
    int kind = 4;
    for (const Vec3 at : {Vec3(-7, 0, 9), Vec3(7, 0, 10), Vec3(-8, 0, -5), Vec3(9, 0, 2)}) {
        // The four places take kinds 4, 5, 6 and 7 in turn.
        Node* prop = ArenaContacts::makeProp(kind++);
        prop->setPosition(at);
    }
    ArenaContacts::makeFood("Food", 10)->setPosition(Vec3(2, 0, 6));
    GameEvents::OnViewChange.raise(true);
    // Six seconds let the creatures spread out first. The centre is raised after them, with a
    // short run so that its listeners can act before the drawing.
    Scene::runFor(6);
    GameEvents::CenterPointPosition.raise(Vec3(0));
    Scene::runFor(0.1);
    if (const char* folder = std::getenv("GULPMAW_SHOTS")) {
        Renderer::screenshot(std::filesystem::path(folder) / "arena-match-camera.png");
    } else {
        Renderer::capture();
    }
    EXPECT_LE(Renderer::stats().triangles, 20000u);
    EXPECT_LE(Renderer::stats().drawCalls, 100u);
}

TEST_F(ArenaShotTest, EachBattleMapsStonesShowUnderTheMatchCameraWithinTheDrawBudget) {
    for (const auto& [scene, shot] :
         {std::pair{"Map_1001", "arena-stones-ocean.png"}, std::pair{"Map_1002", "arena-stones-volcano.png"}}) {
        // The load destroys the node the hook last handed out, so whoever asks during the load
        // must get null.
        ArenaRoles::livingPlayer = [] { return nullptr; };
        Scene::loadNow(scene);
        Template::parse(R"(<Node name="Rig" component="CameraFollow" cameraTs="Camera" at="0,26,0">
                               <Node name="Camera" component="Camera" rotation="90,0,0" clear="#2f86c8"
                                     haze="#2f86c880"/>
                           </Node>)")
            .instantiate();
        Scene::runFrame(1.0 / 60);
        GameScenes* map = GameScenes::gameScenes();
        ASSERT_TRUE(map && map->BgDecorate) << scene;
        // Switched on directly, because setStoneShowOrHide decides by the number of finished games
        // and could leave the stones hidden.
        map->BgDecorate->setActive(true);
        // Over the ring of stones nearest the middle, where most fights are. The load took the fixture's stand-in
        // away with the other scene nodes.
        const Vec3 ring = map->BgDecorate->childAt(0).position();
        Node& stand = Node::create("Player");
        stand.setPosition(Vec3(ring.x, 0, ring.z));
        // The capture refers to this pass's node. The next pass replaces the hook before its load
        // removes that node.
        ArenaRoles::livingPlayer = [&stand] { return &stand; };
        GameEvents::OnViewChange.raise(true);
        GameEvents::CenterPointPosition.raise(stand.position());
        Scene::runFor(0.5);
        if (const char* folder = std::getenv("GULPMAW_SHOTS")) {
            Renderer::screenshot(std::filesystem::path(folder) / shot);
        } else {
            Renderer::capture();
        }
        EXPECT_LE(Renderer::stats().triangles, 20000u) << scene;
        EXPECT_LE(Renderer::stats().drawCalls, 100u) << scene;
    }
}

}  // namespace
