#include <gmock/gmock.h>

#include "battle/BattleProfile.h"

namespace {

using namespace testing;

/// Bots on open water, well inside the walls, that see 100 units (squared) at scale 1.
class BotDecisionTest : public BattleProfile {
protected:
    enum ActionId { ChaseEqualOrBigger = 1, KeepFromTeam = 2, FleeEqualOrSmaller = 3 };

    BotDecisionTest() {
        std::vector<DAction> actions(3);
        actions[0].id = ChaseEqualOrBigger;
        actions[0].actionType = EnemyBase::AtkForLevel;
        actions[1].id = KeepFromTeam;
        actions[1].actionType = EnemyBase::SameTeam;
        actions[2].id = FleeEqualOrSmaller;
        actions[2].actionType = EnemyBase::EscapeForLevel;
        DataManage::Instance().cacheTable("DAction", actions);

        const char* plans[] = {"1:2", "2:1", "", "3"};
        std::vector<DBehavior> behaviours(4);
        for (int i = 0; i < 4; ++i) {
            behaviours[i].id = i + 1;
            behaviours[i].field = 100;
            behaviours[i].moveSpeed = 4;
            behaviours[i].aiTeam = 1;
            behaviours[i].control = plans[i];
        }
        DataManage::Instance().cacheTable("DBehavior", behaviours);
    }

    EnemyBase& bot(int createId, Vec3 at, int behaviour) {
        EnemyBase& made = makeBot(createId, at);
        made._behavior = DataManage::Instance().getData<DBehavior>(behaviour);
        made.initActionControl();
        RoleManage::Instance()->AllAiRoles.push_back(&made);
        return made;
    }
};

TEST_F(BotDecisionTest, TheFirstActionOfTheBehaviourThatJudgesTrueDecidesTheSteering) {
    EnemyBase& chaser = bot(1, Vec3(0), 1);
    EnemyBase& keeper = bot(2, Vec3(0, 0, 50), 2);
    bot(3, Vec3(3, 0, 0), 3);
    bot(4, Vec3(0, 0, 53), 3);

    const DAction* won = chaser.decide();
    ASSERT_TRUE(won);
    EXPECT_EQ(won->id, ChaseEqualOrBigger);
    EXPECT_GT(chaser.moveDirection.x, 0.99f) << "towards the bot of equal level";

    won = keeper.decide();
    ASSERT_TRUE(won);
    EXPECT_EQ(won->id, KeepFromTeam);
    EXPECT_LT(keeper.moveDirection.z, -0.99f) << "away from its mate, just ahead along +z";
}

TEST_F(BotDecisionTest, AnEmptyPlanOnlySwimsAndAFarRivalIsNotSeen) {
    EnemyBase& idle = bot(1, Vec3(0), 3);
    const Vec3 start = idle.moveDirection;
    EXPECT_FALSE(idle.decide());
    EXPECT_EQ(idle.moveDirection, start);

    EnemyBase& alone = bot(2, Vec3(0, 0, 60), 4);
    bot(3, Vec3(0, 0, 75), 3);  // 225 squared units away: beyond 100 + 100.
    EXPECT_FALSE(alone.decide());
    EXPECT_FALSE(alone._curLookBigEnemy);
}

TEST_F(BotDecisionTest, KeepingFromTheTeamLooksOnlyAtTheFirstBotInRange) {
    EnemyBase& keeper = bot(1, Vec3(0), 2);
    EnemyBase& stranger = bot(2, Vec3(2, 0, 0), 3);
    stranger.teamNumber = 2;
    bot(3, Vec3(-2, 0, 0), 3);
    const DAction* won = keeper.decide();
    ASSERT_TRUE(won) << "the chase comes next and finds the stranger";
    EXPECT_EQ(won->id, ChaseEqualOrBigger);
    EXPECT_FALSE(keeper._sameTeamRole);
}

TEST_F(BotDecisionTest, ABotOnAWallTurnsBackTowardsTheOriginOnBothAxes) {
    EnemyBase& edge = bot(1, Vec3(GameConfig::boundaryLimitMaxX, 0, 40), 3);
    edge.MoveForDirection(0.02f);
    EXPECT_LT(edge.moveDirection.x, 0);
    EXPECT_LT(edge.moveDirection.z, 0) << "z is above 0, so it turns down too";

    EnemyBase& low = bot(2, Vec3(-10, 0, GameConfig::boundaryLimitMinZ), 3);
    low.MoveForDirection(0.02f);
    EXPECT_GT(low.moveDirection.x, 0);
    EXPECT_GT(low.moveDirection.z, 0);
}

TEST_F(BotDecisionTest, NearAWallOnlyTheSideOfTheCoordinatesSignCounts) {
    // Bounds -21 to 130 in z; near means within 2 at scale 1.
    EXPECT_FALSE(bot(1, Vec3(0, 0, 120), 3).JudgeRoleNearForWall());
    EXPECT_TRUE(bot(2, Vec3(0, 0, 128.5f), 3).JudgeRoleNearForWall());
    EXPECT_FALSE(bot(3, Vec3(0, 0, -1), 3).JudgeRoleNearForWall());
    EXPECT_TRUE(bot(4, Vec3(73.5f, 0, 0), 3).JudgeRoleNearForWall());
}

}  // namespace
