/*
 * Checks how schools of fish are laid out over the areas of an arena, when each area is shown, and
 * how one fish is swallowed. Each test writes a plan string into the scene food table and builds a
 * map from it. It then raises the battle clock's event or touches a fish, and looks at the area
 * nodes, their children and the counters in GameConfig. The mode and frame rate are static
 * settings read while the map is built, so a test that changes them does so before makeMap.
 */
#include "battle/arena/FishSchoolManage.h"

#include <gmock/gmock.h>

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/ShoalFood.h"
#include "engine/physics/FlockBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFood.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"

namespace {

using namespace testing;

/// Two school areas 50 apart: the first shown at once with 5 to 8 fish of kind 1 or 2, the second with 4 fish of kind 1
/// at the battle clock's 20th second.
class FishSchoolTest : public Test {
protected:
    // Puts the shared static settings back to a running battle at 60 frames a second, since other
    // tests here switch the mode or the frame rate. The food row's id 8 is the fishId that both
    // fish templates name.
    FishSchoolTest() {
        DFood food;
        food.id = 8;
        food.exp = 2;
        food.blood = 3;
        DataManage::Instance().cacheTable("DFood", std::vector{food});
        GameConfig::gameType = MatchType::Battle;
        GameConfig::currentFPS = 60;
        GameConfig::GameOngoing = true;
    }

    // Plans are split by semicolons, one per area, each giving kinds, count and second of showing.
    // In "1:2,5:9,0" the count's upper bound is excluded, so 5:9 gives 5 to 8 fish. The string
    // goes into the row of the current game type, so the mode must be chosen before this call.
    void makeMap(const std::string& plans, int boxes = 2) {
        std::vector<DScenefood> rows(3);
        for (int i = 0; i < 3; ++i) rows[i].id = i + 1;
        rows[GameConfig::gameType - 1].fishSchool = plans;
        DataManage::Instance().cacheTable("DScenefood", rows);
        // The map stays inactive until the manager has its templates and boxes, so that it does
        // not start with empty lists.
        map.setActive(false);
        FishSchoolManage& schools = map.add<FishSchoolManage>();
        schools.FishSchoolObject = {&minnow, &sardine};
        for (int k = 0; k < boxes; ++k) {
            Node& box = Node::create("School" + std::to_string(k), &map);
            box.setPosition(Vec3(50.f * k, 0, 0));
            schools.flockBoxes.push_back(box.add<FlockBox>());
        }
        map.setActive(true);
        // One frame lets the start-up work finish, so that callers can count fish straight away.
        Scene::runFrame(1.0 / 60);
    }

    Node& box(int k) const { return map.child("School" + std::to_string(k)); }
    int fish(int k) const { return box(k).childCount(); }

    const Template& minnow = Template::parse(
        R"(<Node name="Minnow" tag="Shoal" component="FlockAgent"><Add component="ShoalFood" fishId="8"/></Node>)");
    const Template& sardine = Template::parse(
        R"(<Node name="Sardine" tag="Shoal" component="FlockAgent"><Add component="ShoalFood" fishId="8"/></Node>)");
    Node& map = Node::create("Map");
};

TEST_F(FishSchoolTest, EveryAreaGetsItsPlanAndOnlyTheDueOnesShow) {
    makeMap("1:2,5:9,0;1,4,20");
    EXPECT_THAT(fish(0), AllOf(Ge(5), Le(8)));
    EXPECT_TRUE(box(0).active());
    EXPECT_EQ(fish(1), 4);
    EXPECT_FALSE(box(1).activeSelf());
    EXPECT_EQ(box(1).childAt(0).name(), "Minnow(Clone)");

    // One second before the plan's 20 nothing may show, which pins the reveal to the exact second.
    GameEvents::OnBattleForFishSchool.raise(19, false);
    EXPECT_FALSE(box(1).activeSelf());
    GameEvents::OnBattleForFishSchool.raise(20, false);
    EXPECT_TRUE(box(1).activeSelf());
}

TEST_F(FishSchoolTest, AnAreaNearThePlayerShowsAtTheStart) {
    makeMap("1,4,20;1,4,20");
    Node& player = Node::create("Player");
    // The player is about 14 from the second area at x 50 and about 61 from the first at x 0, so
    // only the second counts as near.
    player.setPosition(Vec3(60, 0, 10));
    ArenaRoles::livingPlayer = [&player] { return &player; };
    GameEvents::OnBattleForFishSchool.raise(0, true);
    EXPECT_FALSE(box(0).activeSelf());
    EXPECT_TRUE(box(1).activeSelf());
}

TEST_F(FishSchoolTest, ALowFrameRateHalvesTheSchoolsAndSkipsTheirReveal) {
    GameConfig::currentFPS = 10;
    makeMap("1,9,0;1,4,20");
    // Halving rounds down: 9 fish become 4, and 4 become 2.
    EXPECT_EQ(fish(0), 4);
    EXPECT_EQ(fish(1), 2);
    GameEvents::OnBattleForFishSchool.raise(20, false);
    EXPECT_FALSE(box(1).activeSelf());
}

TEST_F(FishSchoolTest, FewerPlansThanAreasLeaveTheArenaWithoutSchools) {
    // The middle plan cannot be read, and three areas need three plans. The two good plans are not
    // used on their own either, so the total is zero.
    makeMap("1,4,0;1,bad;1,4,0", 3);
    EXPECT_EQ(fish(0) + fish(1) + fish(2), 0);
}

TEST_F(FishSchoolTest, InPartyOnlyTheSchoolsOfTheStartEverShow) {
    GameConfig::gameType = MatchType::Party;
    makeMap("1,4,0;1,4,20");
    EXPECT_TRUE(box(0).activeSelf());
    GameEvents::OnBattleForFishSchool.raise(20, false);
    EXPECT_FALSE(box(1).activeSelf());
}

TEST_F(FishSchoolTest, AFishTouchedByTwoMouthsIsSwallowedOnceAndCountsForThePlayer) {
    makeMap("1,5,0;1,4,20");
    ShoalFood& target = box(0).childAt(0).get<ShoalFood>();
    Node& mouth = Node::create("Mouth");
    mouth.setPosition(Vec3(3, 0, 3));
    std::vector<bool> heard;
    // The counter is static and would otherwise carry over from earlier play.
    GameConfig::thisGameEatFoodNumber = 0;
    target.BeEaten(mouth, true, [&](bool swallowed) { heard.push_back(swallowed); });
    target.BeEaten(mouth, false, [&](bool swallowed) { heard.push_back(swallowed); });
    // The second touch is refused at once, while the first is answered only when the swallow ends,
    // so false is heard before true although it was asked later.
    EXPECT_THAT(heard, ElementsAre(false));
    Scene::runFor(0.3);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_FALSE(target.node().activeSelf());
    EXPECT_EQ(GameConfig::thisGameEatFoodNumber, 1);
}

TEST_F(FishSchoolTest, ASwallowUnderWayWhenTheMatchEndsNeverFinishes) {
    makeMap("1,5,0;1,4,20");
    ShoalFood& target = box(0).childAt(0).get<ShoalFood>();
    Node& mouth = Node::create("Mouth");
    bool finished = false;
    target.BeEaten(mouth, true, [&](bool) { finished = true; });
    // A swallow is over within 0.3 s in the test above, so 0.1 s leaves this one still under way.
    Scene::runFor(0.1);
    GameEvents::OnGameOver.raise();
    // With its mouth destroyed, a swallow that carried on would be heading for a node that is
    // gone.
    mouth.destroy();
    Scene::runFor(0.5);
    EXPECT_FALSE(finished);
}

}  // namespace
