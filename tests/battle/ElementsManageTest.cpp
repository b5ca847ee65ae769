/*
 * Feeds the survival spawner small hand-made DLive tables through the data cache and calls
 * liveRunLogic once per simulated second. Results are read from the spawner's own list of
 * obstacles and from the banner and speed-up events. The spawner is a shared instance that keeps
 * obstacles, points and timers between calls, so the fixtures end by calling onGameOver. The
 * boss's arrival runs on the scene clock instead, which a test has to advance separately from the
 * survival seconds.
 */
#include "battle/live/ElementsManage.h"

#include <gmock/gmock.h>

#include <map>

#include "battle/BattleProfile.h"
#include "battle/arena/Obstacle.h"
#include "engine/core/Fault.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DLive.h"
#include "framework/events/GameEvents.h"

namespace {

using namespace testing;

/// A survival run on three rows at 0, 10 and 20 s, each sending one shark; the first also drops a festival candy
/// and the last speeds the fish up.
class ElementsManageTest : public BattleProfile {
protected:
    ElementsManageTest() {
        GameConfig::gameType = MatchType::Survival;
        std::vector<DLive> rows(3);
        for (int i = 0; i < 3; ++i) {
            rows[i].id = i + 1;
            rows[i].time = 10.f * static_cast<float>(i);
            // A cell of 0 stands for nothing to place, so a row sends only what its other cells
            // name.
            rows[i].obstacle = "0";
            rows[i].shark = "1:1,10";
            rows[i].festivalCandy = "0";
        }
        rows[0].festivalCandy = "1:1,15:15";
        rows[2].speedUp = 0.4f;
        DataManage::Instance().cacheTable("DLive", rows);
        RoleManage::Instance()->MyControlPlayer = player;
        GameEvents::OnLiveGetAni.subscribe(&player, [this](int kind) { banners.push_back(kind); });
        GameEvents::OnLiveMoveSpeedUp.subscribe(&player, [this](float speed) { speedUps.push_back(speed); });
    }
    // Clears the shared spawner, whose obstacles and pending boss would otherwise reach into the
    // next test.
    ~ElementsManageTest() override { spawner.onGameOver(); }

    /// As the survival clock does: one step a second, moving on a row whenever one fires.
    void runSeconds(int from, int to) {
        for (int second = from; second <= to; ++second) {
            // A true result means the row fired. The index stops at 3, since the last row is the
            // one that repeats.
            if (spawner.liveRunLogic(static_cast<float>(second), row) && row < 3) ++row;
        }
    }

    // Counts obstacles whose handle still holds and whose node is active, so parked ones are left
    // out.
    int placed(int kind) const {
        return static_cast<int>(std::ranges::count_if(spawner.obstacles(), [kind](const Handle<Obstacle>& ob) {
            return ob && ob->getObstacleType() == kind && ob->node().active();
        }));
    }

    // Members are initialised before the constructor body runs, so the player exists when the body
    // hands it to the role manager and subscribes with it.
    PlayerBase& player = makePlayer();
    ElementsManage& spawner = *ElementsManage::Instance();
    int row = 1;
    std::vector<int> banners;
    std::vector<float> speedUps;
};

TEST_F(ElementsManageTest, RowsFireInTurnAtMostOneASecondAndTheLastRepeatsEveryTwoSeconds) {
    std::map<int, int> sharksBy;
    for (int second = 1; second <= 17; ++second) {
        runSeconds(second, second);
        sharksBy[second] = placed(Obstacle::Shark);
    }
    // A row fires once the second is past its time: row 1 (0 s) at second 1, row 2 (10 s) at 11
    // and not at 10. Row 3 follows at 12 despite its 20 s, then repeats at 14 and 16, which makes
    // five sharks by 17.
    EXPECT_EQ(sharksBy[1], 1) << "a row due at 0 s fires at the first second";
    EXPECT_EQ(sharksBy[10], 1);
    EXPECT_EQ(sharksBy[11], 2);
    EXPECT_EQ(sharksBy[12], 3) << "the last row ignores its own time";
    EXPECT_EQ(sharksBy[13], 3);
    EXPECT_EQ(sharksBy[14], 4);
    EXPECT_EQ(sharksBy[17], 5);
    // Seconds 12 to 17 are six calls on row 3. Each hands on the speed, though only three of them
    // send a shark.
    EXPECT_EQ(speedUps.size(), 6u) << "the speed-up is handed on every second of the last row";
    EXPECT_THAT(speedUps, Each(FloatEq(0.4f)));
    for (const Handle<Obstacle>& shark : spawner.obstacles()) {
        const Vec3 at = shark->node().position();
        EXPECT_FLOAT_EQ(at.y, 0);
        EXPECT_GT(at.x, GameConfig::boundaryLimitMinX);
        EXPECT_LT(at.z, GameConfig::boundaryLimitMaxZ);
    }
}

TEST_F(ElementsManageTest, DiamondClustersComeEveryFifthSecondNeverCloseTogether) {
    runSeconds(1, 40);
    // Forty seconds contain eight fifth seconds, hence at most eight clusters. A place too near an
    // earlier one is skipped, so only one cluster is certain.
    EXPECT_THAT(placed(Obstacle::DiamondCluster), AllOf(Ge(1), Le(8)));
    const std::vector<Vec3>& points = spawner.obCreatePosition();
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j)
            EXPECT_GE(glm::distance(points[i], points[j]), ElementsManage::MinSpacing);
    }
}

TEST_F(ElementsManageTest, NoRowFiresAndNoRepeatComesWhileThePlayerIsDead) {
    player.isDeath = true;
    runSeconds(1, 4);
    EXPECT_EQ(placed(Obstacle::Shark), 0);
    EXPECT_EQ(row, 1);
    player.isDeath = false;
    // The row index did not move while the player was dead, so row 1 is still waiting and fires on
    // the first living second.
    runSeconds(5, 5);
    EXPECT_EQ(placed(Obstacle::Shark), 1);
}

TEST_F(ElementsManageTest, TheBossIsAnnouncedAtFortyFiveSecondsAndArrivesTwoSecondsLaterAwayFromTheNearBound) {
    // Ten units from the upper z bound there is little room on the +z side, so the boss is
    // expected from -z.
    player.node().setPosition(Vec3(0, 0, GameConfig::boundaryLimitMaxZ - 10));
    runSeconds(44, 44);
    EXPECT_THAT(banners, IsEmpty());
    runSeconds(45, 45);
    EXPECT_THAT(banners, ElementsAre(ElementsManage::BossBanner));
    EXPECT_EQ(placed(Obstacle::SurvivalBoss), 0);
    Scene::runFor(1.9);
    EXPECT_EQ(placed(Obstacle::SurvivalBoss), 0);
    // Steps frame by frame for up to half a second and stops on the frame the boss appears, so it
    // has hardly moved when its place is compared within 0.2 units.
    for (int frame = 0; frame < 30 && placed(Obstacle::SurvivalBoss) == 0; ++frame) Scene::runFrame(1.0 / 60);
    ASSERT_EQ(placed(Obstacle::SurvivalBoss), 1);
    for (const Handle<Obstacle>& ob : spawner.obstacles()) {
        if (ob->getObstacleType() != Obstacle::SurvivalBoss) continue;
        const Vec3 fish = player.node().position();
        EXPECT_NEAR(ob->node().position().z, fish.z - ElementsManage::BossDistance, 0.2f) << "straight towards -z";
        EXPECT_NEAR(ob->node().position().x, fish.x, 0.2f);
    }
}

TEST_F(ElementsManageTest, TheMatchEndParksEverythingAndABossStillOnItsWayNeverComes) {
    runSeconds(1, 45);
    ASSERT_TRUE(spawner.bossOnItsWay());
    // A copy of the handles, because the clean-up empties the spawner's list. The nodes are still
    // read afterwards: they are switched off, not destroyed.
    std::vector<Handle<Obstacle>> before = spawner.obstacles();
    ASSERT_FALSE(before.empty());
    GameEvents::OnGameOver.raise();
    EXPECT_FALSE(spawner.bossOnItsWay());
    EXPECT_THAT(spawner.obstacles(), IsEmpty());
    EXPECT_THAT(spawner.obCreatePosition(), IsEmpty());
    for (const Handle<Obstacle>& ob : before) EXPECT_FALSE(ob->node().active());
    // Longer than the two seconds a boss needs to arrive, so one that was still pending would show
    // up here.
    Scene::runFor(3);
    EXPECT_THAT(spawner.obstacles(), IsEmpty()) << "no boss after the clean-up";
    // The repeat clock starts over: the next run's last row fires at once.
    row = 3;
    // After the reset the two-second pause is counted from 0: second 1 is too early, second 2
    // sends the shark.
    runSeconds(1, 1);
    EXPECT_EQ(placed(Obstacle::Shark), 0) << "a second is not yet two since the reset";
    runSeconds(2, 2);
    EXPECT_EQ(placed(Obstacle::Shark), 1);
}

TEST_F(ElementsManageTest, FestivalCandyNeedsTheFestivalAndAnUnlockedFish) {
    struct Case {
        bool festival;
        int highestFish;
        int candies;
    };
    // Neither the festival without an unlocked fish nor the fish without the festival is enough;
    // only the last case, with both, gives a candy.
    for (const Case c : {Case{false, 20, 0}, Case{true, 1, 0}, Case{true, 20, 1}}) {
        GameConfig::IsHaveFestival = c.festival;
        user.setCurremtMaxRoleId(c.highestFish);
        // Parks what the case before placed and resets the timers, so each count belongs to its
        // own case.
        spawner.onGameOver();
        spawner.liveRunLogic(1, 1);
        EXPECT_EQ(placed(Obstacle::FestivalCandy), c.candies) << c.festival << " " << c.highestFish;
    }
    GameConfig::IsHaveFestival = true;
}

TEST_F(ElementsManageTest, ExactlyOneClusterOnEachFifthSecondAndABossEveryFortyFifth) {
    int clusters = 0;
    for (int second = 1; second <= 91; ++second) {
        const std::size_t bannersBefore = banners.size();
        runSeconds(second, second);
        const int now = placed(Obstacle::DiamondCluster);
        // Compares with the second before: a fifth second may add one cluster, others none, and
        // the count never falls. At 5 s the cluster is certain, as no earlier point can reject it.
        const int most = second % 5 == 0 ? clusters + 1 : clusters;
        const int least = second == 5 ? 1 : clusters;  // the first one has nothing near it
        EXPECT_THAT(now, AllOf(Ge(least), Le(most))) << second;
        clusters = now;
        // Among seconds 1 to 91 only 45 and 90 divide by 45, and the size taken before the step
        // isolates the banners of this one second.
        EXPECT_EQ(banners.size() - bannersBefore, second % 45 == 0 ? 1u : 0u) << second;
    }
    EXPECT_EQ(banners.size(), 2u) << "the second boss comes at 90 s";
}

TEST_F(ElementsManageTest, NearTheLowerBoundTheBossComesFromPlusZ) {
    // The mirror of the other boss test: 10 units from the lower z bound the boss must appear
    // BossDistance away on the +z side.
    player.node().setPosition(Vec3(5, 0, GameConfig::boundaryLimitMinZ + 10));
    runSeconds(45, 45);
    Scene::runFor(1.9);
    for (int frame = 0; frame < 30 && placed(Obstacle::SurvivalBoss) == 0; ++frame) Scene::runFrame(1.0 / 60);
    ASSERT_EQ(placed(Obstacle::SurvivalBoss), 1);
    for (const Handle<Obstacle>& ob : spawner.obstacles()) {
        if (ob->getObstacleType() != Obstacle::SurvivalBoss) continue;
        const Vec3 fish = player.node().position();
        EXPECT_NEAR(ob->node().position().z, fish.z + ElementsManage::BossDistance, 0.2f);
        EXPECT_NEAR(ob->node().position().x, fish.x, 0.2f);
    }
}

/// A survival table whose designer wrote a mine count with a dash.
class ElementsManageBadRowTest : public BattleProfile {
protected:
    ElementsManageBadRowTest() {
        DLive row;
        row.id = 1;
        // A readable range has a colon, as in "8:8,25:25". The part before the comma is the one
        // that cannot be read, so the fault is expected to quote just that.
        row.obstacle = "1-2,20:26";
        row.shark = row.festivalCandy = "0";
        DataManage::Instance().cacheTable("DLive", std::vector{row});
        RoleManage::Instance()->MyControlPlayer = player;
    }
    ~ElementsManageBadRowTest() override { ElementsManage::Instance()->onGameOver(); }

    PlayerBase& player = makePlayer();
};

/// A survival table of one row that throws eight mines 25 units ahead.
class ElementsManageMinesTest : public BattleProfile {
protected:
    ElementsManageMinesTest() {
        DLive row;
        row.id = 1;
        // The count range stands before the comma and the distance range after it. Equal ends, 8
        // to 8 and 25 to 25, take the chance out of both draws.
        row.obstacle = "8:8,25:25";
        row.shark = row.festivalCandy = "0";
        DataManage::Instance().cacheTable("DLive", std::vector{row});
        RoleManage::Instance()->MyControlPlayer = player;
    }
    ~ElementsManageMinesTest() override { ElementsManage::Instance()->onGameOver(); }

    PlayerBase& player = makePlayer();
};

TEST_F(ElementsManageMinesTest, MinesLieAtTheDrawnDistanceAheadAndNoneWithinSixUnitsOfAnother) {
    ElementsManage& spawner = *ElementsManage::Instance();
    player.node().setPosition(Vec3(10, 0, -5));
    const Vec3 from = player.node().position();
    const Vec3 ahead = glm::normalize(player.node().forward());
    spawner.liveRunLogic(2, 1);  // the only row is the last, which waits two seconds
    std::vector<Vec3> mines;
    for (const Handle<Obstacle>& ob : spawner.obstacles()) {
        if (ob && ob->getObstacleType() == Obstacle::Mine) mines.push_back(ob->node().position());
    }
    // Eight points on an arc about 25 units long cannot all keep six apart: some are skipped.
    EXPECT_THAT(mines.size(), AllOf(Ge(1u), Lt(8u)));
    for (std::size_t i = 0; i < mines.size(); ++i) {
        const Vec3 offset = mines[i] - from;
        EXPECT_NEAR(glm::length(offset), 25, 0.01f);
        // The dot product of two unit vectors is the cosine of their angle and falls as the angle
        // grows, so this lower bound is an upper bound on the angle. The extra half degree absorbs
        // rounding. Over 58 degrees at radius 25, points six apart are nearly 14 degrees from each
        // other, so at most five mines fit.
        EXPECT_GE(glm::dot(glm::normalize(offset), ahead), std::cos(glm::radians(29.5f))) << "within 29 degrees ahead";
        for (std::size_t j = i + 1; j < mines.size(); ++j)
            EXPECT_GE(glm::distance(mines[i], mines[j]), ElementsManage::MinSpacing);
    }
}

TEST_F(ElementsManageBadRowTest, ABadCellIsAFaultThatNamesItAndPlacesNothing) {
    ElementsManage& spawner = *ElementsManage::Instance();
    try {
        spawner.liveRunLogic(2, 1);
        // Reached only when no fault was thrown; without it the test would pass on a cell that was
        // silently accepted.
        ADD_FAILURE() << "a bad cell went through";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("\"1-2\""));
    }
    EXPECT_THAT(spawner.obstacles(), IsEmpty());
}

}  // namespace
