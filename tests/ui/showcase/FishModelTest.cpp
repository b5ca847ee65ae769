/*
 * Puts FishModel on a node and checks which fish it shows, how its idle pace and swing run over
 * time, how adornments go on and how drags turn it. The fish, skin and adornments come from the
 * player's records, so the tests set those first and then create the showcase or call Show again.
 * Looks already loaded are kept under keys such as 1_2 and switched on and off, and curActor() is
 * the one on show, or null when there is none. Timed behaviour advances through Scene::runFor and
 * Scene::runFrame.
 */
#include "ui/showcase/FishModel.h"

#include <gmock/gmock.h>

#include "battle/roles/RoleBase.h"
#include "engine/core/Settings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DMainSpeed.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "support/TempFolder.h"

namespace {

using namespace testing;

constexpr double frame = 1.0 / 60;

/// The shipped fish and their poses, with three paces of idle swimming told apart by their speeds, and headdress 2
/// kept off fish 1 in its second skin.
class FishModelTest : public Test {
protected:
    FishModelTest() {
        Settings::open(profile.path());
        DataManage& data = DataManage::Instance();
        std::vector<DMainSpeed> paces(3);
        // Each row pairs a speed with the shortest and longest time it may last, in seconds. The
        // ranges do not overlap, so a length drawn from the wrong row is noticed.
        const std::pair<float, const char*> rows[] = {{0.5f, "1,2"}, {1.5f, "3,4"}, {2.5f, "0.5,0.6"}};
        for (int i = 0; i < 3; ++i) {
            paces[i].id = i + 1;
            paces[i].Speed = rows[i].first;
            paces[i].Time = rows[i].second;
        }
        data.cacheTable("DMainSpeed", paces);
        std::vector<DAdorn> adorns(2);
        adorns[0].id = 2;
        adorns[0].type = 1;
        adorns[0].toDataId = 2;
        // Lists the excluded looks as fish_skin pairs: fish 1 in skin 2 and fish 5 in skin 1.
        adorns[0].fishlimit = "1_2,5_1";
        adorns[1].id = 12;
        adorns[1].type = 3;
        // The trailing shares toDataId 2 with the headdress above, so the type is what tells the
        // two rows apart.
        adorns[1].toDataId = 2;
        data.cacheTable("DAdorn", adorns);
        data.loadShippedTables();  // The tables above stand in for the shipped ones.
        user.Init();
        UserAdorn::Manage().Init();
        // Fish 3 is the highest reached, and it is the one that steps in when a limited-term fish
        // may not be shown.
        user.setCurremtMaxRoleId(3);
        user.setCurrentRoleId(1);
    }
    ~FishModelTest() override { Settings::close(); }

    // The component picks its fish while it is being added, so the player's records have to be
    // ready before this call.
    FishModel& make() { return Node::create("Showcase").add<FishModel>(); }

    TempFolder profile;
    UserData& user = UserData::Manage();
};

TEST_F(FishModelTest, ShowsTheCurrentFishAsItWakesAndGoesWithItsObject) {
    FishModel& showcase = make();
    EXPECT_EQ(FishModel::Instance(), &showcase);
    ASSERT_TRUE(showcase.curActor());
    EXPECT_EQ(showcase.curActor()->curRoleId, 1);
    EXPECT_THAT(showcase.loadFishs(), ElementsAre(Key("1_1")));
    EXPECT_FLOAT_EQ(showcase.curActor()->node().localEuler().y, 90) << "the shipped pose faces right";

    showcase.node().destroy();
    // The instance is checked after a frame has run, once the destruction has taken effect.
    Scene::runFrame(frame);
    EXPECT_EQ(FishModel::Instance(), nullptr);
}

TEST_F(FishModelTest, ALimitedTermFishShowsOnlyUnderThePerk) {
    struct Case {
        bool perk;
        int shown;
    };
    for (const Case& one : {Case{false, 3}, Case{true, -4}}) {
        user.setIsBuySvip(one.perk);
        // Set again for each case, because the one without the perk leaves fish 3 as the current
        // fish.
        user.setCurrentRoleId(1);
        FishModel& showcase = make();
        showcase.Show(-4);
        EXPECT_EQ(showcase.curActor()->curRoleId, one.shown) << one.perk;
        EXPECT_EQ(user.currentRoleId(), one.perk ? 1 : 3) << "only the stand-in becomes the current fish";
        showcase.node().destroy();
        Scene::runFrame(frame);
    }
}

TEST_F(FishModelTest, EachLookLoadsOnceAndIsSwitchedOnAgain) {
    FishModel& showcase = make();
    RoleBase* first = showcase.curActor();
    user.setUseSkinIdToFish(1, 2, true);
    showcase.Show(1);
    ASSERT_THAT(showcase.loadFishs(), ElementsAre(Key("1_1"), Key("1_2")));
    EXPECT_FALSE(first->node().activeSelf());
    EXPECT_NE(showcase.curActor(), first);

    // Going back to skin 1 must bring back the very same actor, so pointers are compared and not
    // just keys.
    user.setUseSkinIdToFish(1, 1, true);
    showcase.Show(1);
    EXPECT_EQ(showcase.curActor(), first);
    EXPECT_TRUE(first->node().activeSelf());
    EXPECT_FALSE(showcase.loadFishs().at("1_2")->node().activeSelf());
    EXPECT_THAT(showcase.loadFishs(), SizeIs(2)) << "nothing loaded again";
    EXPECT_THAT(showcase.node().children(), SizeIs(2));
}

TEST_F(FishModelTest, PacesStepThroughTheRowsInTurnEachForATimeWithinItsRange) {
    FishModel& showcase = make();
    // The index names the row that comes next, so it already reads 2 while row 1 is running.
    EXPECT_EQ(showcase.standbyIndex(), 2) << "the first pace began as the fish was shown";
    const std::pair<float, float> ranges[] = {{1, 2}, {3, 4}, {0.5f, 0.6f}};
    std::vector<int> rows;
    double changedAt = 0;
    int row = 1;
    while (rows.size() < 5) {
        const float length = showcase.curAniTime();
        const auto [least, most] = ranges[row - 1];
        ASSERT_GE(length, least) << row;
        ASSERT_LE(length, most) << row;
        // The index changes when the running row ends, so waiting for that change measures the
        // row. The result may differ by two frames, because changes are noticed at frame ends.
        const int next = showcase.standbyIndex();
        while (showcase.standbyIndex() == next) Scene::runFrame(frame);
        EXPECT_NEAR(Clock::time() - changedAt, length, 2 * frame) << row;
        changedAt = Clock::time();
        rows.push_back(row);
        row = next;
    }
    // After row 3 the sequence wraps to row 1.
    EXPECT_THAT(rows, ElementsAre(1, 2, 3, 1, 2));
}

TEST_F(FishModelTest, TheSwingRestsAtEachEndAndStopsInTheDressingPose) {
    FishModel& showcase = make();  // The shipped swing: 8 degrees a second between -15 and 15, resting 3 s.
    Node& part = *showcase.curActor()->roleModel;
    Scene::runFor(1);
    EXPECT_NEAR(showcase.axisY(), 8, 0.5);
    EXPECT_NEAR(part.localEuler().y, showcase.axisY(), 0.01f);
    // At 8 degrees a second the swing reaches 15 after 1.875 seconds, so at 2.5 seconds it has
    // stopped there.
    Scene::runFor(1.5);
    EXPECT_FLOAT_EQ(showcase.axisY(), 15);
    EXPECT_FALSE(showcase.isAutoRot());
    // The rest lasts until 4.875 seconds. At 4.5 the angle is still 15, and at 5.5 it has been
    // returning for about 0.6 seconds, to roughly 10.
    Scene::runFor(2);
    EXPECT_FLOAT_EQ(showcase.axisY(), 15) << "resting";
    Scene::runFor(1);
    EXPECT_LT(showcase.axisY(), 15) << "on its way back";

    // Two nodes are involved: the swing turns the model part, while the pose turns the actor's own
    // node, to 70 for dressing and 90 for the main view. Entering the dressing pose squares the
    // part but keeps the swing's angle.
    showcase.OnMainAdornToUI();
    const float held = showcase.axisY();
    Scene::runFor(5);
    EXPECT_FLOAT_EQ(showcase.axisY(), held);
    EXPECT_FLOAT_EQ(part.localEuler().y, 0) << "the dressing pose starts square";
    EXPECT_FLOAT_EQ(showcase.curActor()->node().localEuler().y, 70);

    showcase.OnUIAdornToMain(true);
    EXPECT_FLOAT_EQ(showcase.curActor()->node().localEuler().y, 90);
    Scene::runFor(0.5);
    EXPECT_NE(showcase.axisY(), held);
}

TEST_F(FishModelTest, AHeaddressStaysOffTheLooksItsRowExcludes) {
    UserAdorn::Manage().setCurUseHeaddressAdornId(2);
    FishModel& showcase = make();
    RoleBase& plain = *showcase.curActor();
    ASSERT_TRUE(plain.curUseHeaddress);
    EXPECT_TRUE(plain.curUseHeaddress->activeSelf()) << "fish 1 in skin 1 may wear it";

    user.setUseSkinIdToFish(1, 2, true);
    showcase.Show(1);
    RoleBase& neon = *showcase.curActor();
    // Both outcomes are accepted: the headdress was never put on this look, or it is there but
    // switched off.
    EXPECT_TRUE(!neon.curUseHeaddress || !neon.curUseHeaddress->activeSelf()) << "its row names 1_2";
    // The lookup takes the type and then the data id. The headdress row names the look on show,
    // the trailing row has no limits, and a missing row counts as limited.
    EXPECT_TRUE(showcase.isFishLimit(MyGlobal::GetDAdorn(1, 2)));
    EXPECT_FALSE(showcase.isFishLimit(MyGlobal::GetDAdorn(3, 2)));
    EXPECT_TRUE(showcase.isFishLimit(nullptr));

    // Id 0 takes the headdress off the model. Showing fish 1 in skin 1 again has to restore the
    // equipped one.
    showcase.OnChangeModelHeaddress(0, false);
    user.setUseSkinIdToFish(1, 1, true);
    showcase.Show(1);
    EXPECT_EQ(showcase.curActor(), &plain);
    EXPECT_TRUE(plain.curUseHeaddress->activeSelf()) << "the equipped one goes on again";
}

TEST_F(FishModelTest, TheTrailingIsPutOnHidden) {
    UserAdorn::Manage().setCurUseTrailingAdornId(2);
    FishModel& showcase = make();
    RoleBase& actor = *showcase.curActor();
    ASSERT_TRUE(actor.curUseTrailing);
    // The trailing is loaded and kept under its id even though it stays hidden, and the default
    // one is hidden as well.
    EXPECT_EQ(actor.loadTrailings.count(2), 1u);
    EXPECT_FALSE(actor.curUseTrailing->activeSelf());
    EXPECT_FALSE(actor.myDefaultTrailing->activeSelf());
}

TEST_F(FishModelTest, WithoutAFishNothingNeedingOneActs) {
    user.setCurrentRoleId(99);  // no look of that fish
    FishModel& showcase = make();
    EXPECT_EQ(showcase.curActor(), nullptr);
    // With no actor, each of these calls has to return without touching one, and so do the frames
    // that follow.
    showcase.ShowOrHideFish(false);
    showcase.RotatRole({3, 4, 0});
    showcase.OnChangeModelHeaddress(1, false);
    showcase.OnChangeModelTrailing(1);
    showcase.HideAllTrailing();
    Scene::runFor(1);
    // Without a fish to wear it, an adornment counts as limited.
    EXPECT_TRUE(showcase.isFishLimit(MyGlobal::GetDAdorn(1, 2)));

    showcase.Show(1);
    RoleBase& first = *showcase.curActor();
    // Showing a fish without a look puts the previous one away and clears the current actor, so
    // the later request to show must not bring the old fish back.
    showcase.Show(99);
    EXPECT_EQ(showcase.curActor(), nullptr) << "the fish put away is not the one on show";
    EXPECT_FALSE(first.node().activeSelf());
    showcase.ShowOrHideFish(true);
    EXPECT_FALSE(first.node().activeSelf());
}

TEST_F(FishModelTest, ADragTurnsTheFishByItsSpeed) {
    FishModel& showcase = make();
    showcase.OnMainAdornToUI();
    Node& part = *showcase.curActor()->roleModel;
    showcase.isHorizontalRotat = true;
    showcase.RotatRole({20, 50, 0});
    // Dragging 20 to the right turns the part by -20 about the up axis, which reads as 340; the
    // upward 50 is ignored in this mode.
    EXPECT_NEAR(part.localEuler().y, 340, 0.01f) << "only about the up axis";
    EXPECT_NEAR(part.localEuler().x, 0, 0.01f);
    // Squares the part again, so the second drag starts from zero.
    showcase.OnMainAdornToUI();
    showcase.isHorizontalRotat = false;
    showcase.RotatSpeed = 0.5f;
    showcase.RotatRole({0, 40, 0});
    // With speed 0.5 a drag of 40 turns the part by 20, again read as 340, this time about x.
    EXPECT_NEAR(part.localEuler().x, 340, 0.01f);
}

TEST(ClampAngleTest, WrapsOnceThenClamps) {
    struct Case {
        float angle, clamped;
    };
    // One full turn is removed or added before clamping: 400 becomes 40 and is cut to 15, while
    // 370 becomes 10 and -370 becomes -10, both within range. -20 needs no wrap and is cut to -15.
    for (const Case& one : {Case{400, 15}, Case{370, 10}, Case{-370, -10}, Case{-20, -15}, Case{5, 5}})
        EXPECT_FLOAT_EQ(FishModel::ClampAngle(one.angle, -15, 15), one.clamped) << one.angle;
}

}  // namespace
