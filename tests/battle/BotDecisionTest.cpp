/*
 * Gives bots small hand-made action and behaviour tables and checks what they decide. A
 * behaviour's control text lists action ids; decide() judges them in that order, and the first
 * that holds steers the bot and remembers its target in a handle kept for that kind of action.
 * Bots find one another through the manager's AllAiRoles, so each test controls who is seen, and
 * in which order, by the order in which it makes them. The harpoon tests add the player and the
 * RoleControls list.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DHarpoonBattle.h"

namespace {

using namespace testing;

/// Bots on open water, well inside the walls, that see 100 units (squared) at scale 1.
class BotDecisionTest : public BattleProfile {
protected:
    // Each id is one more than the row's index in the table, which the row lambda relies on.
    enum ActionId {
        ChaseEqualOrBigger = 1,
        KeepFromTeam = 2,
        FleeEqualOrSmaller = 3,
        ChaseOneBelow = 4,
        ShortCharge = 5,
        LongCharge = 6,
        AttackInRange = 7
    };

    BotDecisionTest() {
        // The first three rows keep the default action value and so allow no gap in levels. A
        // chase then takes rivals of equal or higher level and a flight those of equal or lower.
        std::vector<DAction> actions(7);
        actions[0].id = ChaseEqualOrBigger;
        actions[0].actionType = EnemyBase::AtkForLevel;
        actions[1].id = KeepFromTeam;
        actions[1].actionType = EnemyBase::SameTeam;
        actions[2].id = FleeEqualOrSmaller;
        actions[2].actionType = EnemyBase::EscapeForLevel;
        const auto row = [&](ActionId id, int type, int value, float chargeSeconds) {
            DAction& action = actions[id - 1];
            action.id = id;
            action.actionType = type;
            action.actionValue = value;
            action.skillsCD = chargeSeconds;
        };
        row(ChaseOneBelow, EnemyBase::AtkForLevel, 1, 0);
        row(ShortCharge, EnemyBase::Assault, 99, 1);
        row(LongCharge, EnemyBase::Assault, 99, 5);
        row(AttackInRange, EnemyBase::AtkForRange, 99, 0);
        DataManage::Instance().cacheTable("DAction", actions);

        // The plan at index i belongs to behaviour i + 1. Behaviours 1 and 2 hold the same two
        // actions in opposite order, and 3 does nothing, which suits bots that are only there to
        // be seen.
        const char* plans[] = {"1:2", "2:1", "", "3", "4", "5:6", "7"};
        std::vector<DBehavior> behaviours(7);
        for (int i = 0; i < 7; ++i) {
            behaviours[i].id = i + 1;
            behaviours[i].field = 100;
            behaviours[i].moveSpeed = 4;
            behaviours[i].aiTeam = 1;
            behaviours[i].control = plans[i];
        }
        DataManage::Instance().cacheTable("DBehavior", behaviours);
    }

    // makeBot has already run the normal set-up, so the behaviour is replaced afterwards and
    // initActionControl must then rebuild the action list from it. Being added to AllAiRoles makes
    // the bot visible to the others.
    EnemyBase& bot(int createId, Vec3 at, int behaviour) {
        EnemyBase& made = makeBot(createId, at);
        made._behavior = DataManage::Instance().getData<DBehavior>(behaviour);
        made.initActionControl();
        RoleManage::Instance()->AllAiRoles.push_back(&made);
        return made;
    }
};

TEST_F(BotDecisionTest, TheFirstActionOfTheBehaviourThatJudgesTrueDecidesTheSteering) {
    // Two separate pairs, 50 apart and so out of each other's sight. In each pair the other bot is
    // 3 away and would satisfy both actions, which leaves the order of the plan to decide.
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

TEST_F(BotDecisionTest, AChaseTakesStrongerRivalsAndAFlightWeakerOnes) {
    struct Case {
        int behaviour;
        int ownLevel;
        int firstLevel;
        int secondLevel;
        int expectedLevel;
    };
    // Each bot sees two rivals in range, the first in the list on its right, the second on its left.
    const Case cases[] = {
        {5, 3, 1, 2, 2},  // Chasing within one level below: the weaker first one is passed over.
        {5, 2, 3, 1, 3},  // A stronger rival qualifies too.
        {4, 2, 3, 1, 1},  // Fleeing with no gap: the stronger first one is passed over.
        {4, 2, 2, 3, 2},  // An equal one qualifies.
    };
    int createId = 1;
    for (const Case& c : cases) {
        // Bots of the last case stand on the same spots, so they must leave the list before new
        // ones join.
        RoleManage::Instance()->AllAiRoles.clear();
        EnemyBase& judge = bot(createId++, Vec3(0), c.behaviour);
        judge.setCurrentLevel(c.ownLevel);
        EnemyBase& right = bot(createId++, Vec3(3, 0, 0), 3);
        right.setCurrentLevel(c.firstLevel);
        EnemyBase& left = bot(createId++, Vec3(-3, 0, 0), 3);
        left.setCurrentLevel(c.secondLevel);
        ASSERT_TRUE(judge.decide()) << "own level " << c.ownLevel;
        // Chase and flight remember their targets in different handles.
        Handle<RoleControl>& target = c.behaviour == 5 ? judge._curLookRoleToLevel : judge._curLookBigEnemy;
        ASSERT_TRUE(target);
        EXPECT_EQ(target->currentLevel(), c.expectedLevel) << "own level " << c.ownLevel;
    }
}

TEST_F(BotDecisionTest, AChasedRivalStaysTheTargetWhileItLivesWhereverItSwims) {
    EnemyBase& chaser = bot(1, Vec3(0), 1);
    EnemyBase& far = bot(2, Vec3(0, 0, 80), 3);
    // At 80 away the rival is 6400 squared units off, far out of sight. Only the target remembered
    // here can make the chase hold.
    chaser._curLookRoleToLevel = &far;
    const DAction* won = chaser.decide();
    ASSERT_TRUE(won);
    EXPECT_EQ(won->id, ChaseEqualOrBigger);
    EXPECT_GT(chaser.moveDirection.z, 0.99f);

    // Death ends the chase, and with nobody else in range the judge fails and empties the handle.
    far.isDeath = true;
    EXPECT_FALSE(chaser.decide());
    EXPECT_FALSE(chaser._curLookRoleToLevel);
}

TEST_F(BotDecisionTest, AFailedJudgeForgetsItsTarget) {
    // Fleeing: a bot near a wall forgets whom it fled.
    EnemyBase& fleer = bot(1, Vec3(GameConfig::boundaryLimitMaxX - 1, 0, 0), 4);
    // The rival is only 2 away and would be fled from in open water, so the refusal comes from the
    // wall.
    EnemyBase& rival = bot(2, Vec3(GameConfig::boundaryLimitMaxX - 3, 0, 0), 3);
    fleer._curLookBigEnemy = &rival;
    EXPECT_FALSE(fleer.decide());
    EXPECT_FALSE(fleer._curLookBigEnemy);

    // Avoiding the roaming boss: one that swam out of sight is forgotten.
    Node& boss = Node::create("Boss");
    boss.setPosition(Vec3(0, 0, 5));
    RoleManage::Instance()->gameBoss = &boss;
    RoleManage::Instance()->thisGameHaveBoss = true;
    // A row left at its defaults is the one that looks for the roaming boss, as the assertions
    // below show.
    DAction avoid{};
    std::vector<DAction> plan{avoid};
    EnemyBase& shy = bot(3, Vec3(0), 3);
    // The bot keeps a pointer into the vector, so plan must neither grow nor go away while the bot
    // decides.
    shy._myDActions = {&plan[0]};
    ASSERT_TRUE(shy.decide());
    ASSERT_EQ(shy._curLookBoos.get(), &boss);
    // From 5 away to 50: 2500 squared units, out of sight.
    boss.setPosition(Vec3(0, 0, 50));
    EXPECT_FALSE(shy.decide());
    EXPECT_FALSE(shy._curLookBoos);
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
    // The stranger is first in the list and in range, so the team judge looks at it, finds another
    // team and gives up. The real mate behind it is equally near but is not considered.
    stranger.teamNumber = 2;
    bot(3, Vec3(-2, 0, 0), 3);
    const DAction* won = keeper.decide();
    ASSERT_TRUE(won) << "the chase comes next and finds the stranger";
    EXPECT_EQ(won->id, ChaseEqualOrBigger);
    EXPECT_FALSE(keeper._sameTeamRole);
}

TEST_F(BotDecisionTest, ABotOnAWallTurnsBackTowardsTheOriginOnBothAxes) {
    // The bot touches only the x wall; z = 40 is well inside. The turn still reverses both axes,
    // each by the sign of its own coordinate.
    EnemyBase& edge = bot(1, Vec3(GameConfig::boundaryLimitMaxX, 0, 40), 3);
    edge.MoveForDirection(0.02f);
    EXPECT_LT(edge.moveDirection.x, 0);
    EXPECT_LT(edge.moveDirection.z, 0) << "z is above 0, so it turns down too";

    EnemyBase& low = bot(2, Vec3(-10, 0, GameConfig::boundaryLimitMinZ), 3);
    // The mirrored case: z lies on the lower wall and x is merely negative, so both components
    // turn positive.
    low.MoveForDirection(0.02f);
    EXPECT_GT(low.moveDirection.x, 0);
    EXPECT_GT(low.moveDirection.z, 0);
}

TEST_F(BotDecisionTest, NearAWallOnlyTheSideOfTheCoordinatesSignCounts) {
    // Bounds -21 to 130 in z; near means within 2 at scale 1.
    EXPECT_FALSE(bot(1, Vec3(0, 0, 120), 3).JudgeRoleNearForWall());
    // 128.5 is 1.5 short of 130 and counts as near, while 120 is 10 short and does not.
    EXPECT_TRUE(bot(2, Vec3(0, 0, 128.5f), 3).JudgeRoleNearForWall());
    // Below zero the distance is taken to -21, which is 20 away.
    EXPECT_FALSE(bot(3, Vec3(0, 0, -1), 3).JudgeRoleNearForWall());
    EXPECT_TRUE(bot(4, Vec3(73.5f, 0, 0), 3).JudgeRoleNearForWall());
}

/// Party harpoon matches: the player in reach of a bot that may charge it or attack what is in range.
class HarpoonDecisionTest : public BotDecisionTest {
protected:
    HarpoonDecisionTest() {
        std::vector<DHarpoonBattle> rows(1);
        rows[0].id = 1;
        rows[0].battlespeed = 5;
        rows[0].fishscale = 1;
        DataManage::Instance().cacheTable("DHarpoonBattle", rows);
        // Table and mode are set before the player is made, so its set-up takes place in a harpoon
        // match. The player ends up 5 from the origin, 25 squared units and well in range.
        GameConfig::gameType = MatchType::Party;
        GameConfig::isPartyHarpoonsModel = true;
        PlayerBase& player = makePlayer();
        player.node().setPosition(Vec3(0, 0, 5));
        RoleManage::Instance()->MyControlPlayer = &player;
    }
};

TEST_F(HarpoonDecisionTest, AChargeLastsTheTimeOfTheRowThatStartedIt) {
    // Both charge rows suit the player in range, and the plan lists the short one first.
    EnemyBase& charger = bot(1, Vec3(0), 6);
    const DAction* won = charger.decide();
    ASSERT_TRUE(won);
    EXPECT_EQ(won->id, ShortCharge);
    EXPECT_TRUE(charger.isAssaulting);
    RoleManage::Instance()->MyControlPlayer->node().setPosition(Vec3(0, 0, 90));  // No second charge.
    // One and a half seconds lie between the two rows' times of 1 and 5, so the result tells which
    // row was used.
    Scene::runFor(1.5);
    EXPECT_FALSE(charger.isAssaulting) << "the short row's second, not the long row's five";
}

TEST_F(HarpoonDecisionTest, ARoleThatLeftRangeOrCannotBeFoundIsForgotten) {
    EnemyBase& hunter = bot(1, Vec3(0, 0, 40), 7);
    EnemyBase& prey = bot(2, Vec3(3, 0, 40), 3);
    // The attack takes its candidates from this list, which the bot helper does not fill. The
    // player is 35 away from the hunter, out of range, so the prey is the only choice.
    RoleManage::Instance()->RoleControls = {&hunter, &prey};
    const DAction* won = hunter.decide();
    ASSERT_TRUE(won);
    ASSERT_TRUE(hunter.onHarpoonAtkRole);
    ASSERT_EQ(hunter.onHarpoonAtkRole.get(), &prey);

    prey.node().setPosition(Vec3(0, 0, 80));
    // Runs the action already won without judging again, which shows that the run itself checks
    // the range.
    hunter.RunAction(*won);
    EXPECT_FALSE(hunter.onHarpoonAtkRole) << "the run lets go of a role out of range";

    // Put back by hand, since the run has just cleared it and the judge needs an old target to
    // forget.
    hunter.onHarpoonAtkRole = &prey;
    EXPECT_FALSE(hunter.decide());
    EXPECT_FALSE(hunter.onHarpoonAtkRole) << "a judge that finds no one forgets the old target";
}

}  // namespace
