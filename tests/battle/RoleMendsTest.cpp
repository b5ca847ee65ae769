/*
 * Covers what must be undone or still completed when a growth, evolution, sprint or match is cut
 * short. The tests start an action, interrupt it by holding the match, cleaning up, deactivating
 * the node or initialising again, and then check that the role's flags, speed and scale do not
 * leave it stuck. The last part checks which models a role loads, which depends on the match flags
 * being set before InitRole.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/roles/RoleBase.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DHarpoonBattle.h"

namespace {

using namespace testing;

class RoleMendsTest : public BattleProfile {};

TEST_F(RoleMendsTest, AGrowthThatEndsWhileTheMatchIsHeldStillLetsTheFishGrowAgain) {
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    ASSERT_TRUE(player.TryRoleToUpgrade());
    ASSERT_TRUE(bot.TryRoleToUpgrade());
    GameConfig::GameOngoing = false;  // The revive offer holds the match.
    // The growth must clear its flag even though the match is held; left set, it would block every
    // later growth.
    Scene::runFor(1);
    EXPECT_FALSE(player.isUpOrEvolution);
    EXPECT_FALSE(bot.isUpOrEvolution);

    GameConfig::GameOngoing = true;
    ASSERT_TRUE(player.TryRoleToUpgrade());
    // The clean-up cancels the growth before its end, so nothing clears the flag during the
    // following second.
    player.DestroyAllRole();
    Scene::runFor(1);
    EXPECT_TRUE(player.isUpOrEvolution) << "the end of the match still cancels it";
}

TEST_F(RoleMendsTest, TheEndOfAMatchStopsAHarpoonGrowthCurveOfThePlayerAndOfABot) {
    startHarpoonMatch();
    GameConfig::roleScaleHornAniDic[1] = {1, 1.4f, 1.1f, 1.5f, 1.2f, 1.6f, 2};
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    player.HarpoonsModelUpLevel();
    bot.HarpoonsModelUpLevel();
    // Stops early in the curve of seven sizes, which ends at 2.
    Scene::runFor(0.05);
    player.DestroyAllRole();
    bot.DestroyAllRole();
    // Read after the clean-up, so any later difference comes from a curve that is still running.
    const float playerScale = player.node().localScale().x;
    const float botScale = bot.node().localScale().x;
    Scene::runFor(1.5);
    EXPECT_FLOAT_EQ(player.node().localScale().x, playerScale) << "the curve ran on past the clean-up";
    EXPECT_FLOAT_EQ(bot.node().localScale().x, botScale);
    // Shows that the curve was cut off midway; had it already reached 2, the comparisons above
    // would pass without proving anything.
    EXPECT_LT(playerScale, 2);
}

TEST_F(RoleMendsTest, ALevelUpEndsTheQuickTurnCooldownAndLetsTheFishTurnAgain) {
    PlayerBase& player = makePlayer();
    player.cantTrun();
    ASSERT_TRUE(player.isTrunCding);
    // No scene time passes after cantTrun, so only the level-up can have ended the cooldown.
    player.TryRoleToUpgrade();
    EXPECT_FALSE(player.isTrunCding);
}

TEST_F(RoleMendsTest, AnEvolutionWithoutANextModelIsAPlainLevelUp) {
    GameConfig::isCanEvolutionLoad = true;
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    for (RoleControl* role : std::initializer_list<RoleControl*>{&player, &bot}) {
        // False means that no model was changed, yet the level still goes from 1 to 2, the life to
        // 120, and the growth is marked as playing.
        EXPECT_FALSE(role->TryRoleToEvolution());
        EXPECT_EQ(role->currentLevel(), 2);
        EXPECT_TRUE(role->isUpOrEvolution);
        EXPECT_EQ(role->life(), 120);
    }

    user.setPlayGameNumber(1);
    PlayerBase& newcomer = makePlayer();
    newcomer.setCurrentLevel(4);  // As the meal rule sets it.
    // In the first match the level is set beforehand, so the evolution succeeds and must not add
    // another level to the 4.
    EXPECT_TRUE(newcomer.TryRoleToEvolution());
    EXPECT_EQ(newcomer.currentLevel(), 4);
}

TEST_F(RoleMendsTest, ABotThatEvolvesFlashesItsNewModelOnceItHasGrownIn) {
    GameConfig::isCanEvolutionLoad = true;
    GameConfig::currentFPS = 60;
    EnemyBase& bot = makeBot(1, Vec3(0));
    bot.isCanEvolution = true;
    bot.currentRoleId = 1;
    Node& nextNode = Node::create("Next", &bot.node());
    // Evolution has to switch on a model that starts out inactive.
    nextNode.setActive(false);  // preloaded models wait hidden
    RoleBase& next = nextNode.add<RoleBase>();
    next.curRoleId = 2;
    bot.secondRole = &next;
    ASSERT_TRUE(bot.TryRoleToEvolution());
    ASSERT_TRUE(next.upgradeEffect);
    // At 0.3 s the model is still growing, at 0.6 s the growth is over and the effect shows, and
    // at 1.6 s it is off again.
    Scene::runFor(0.3);
    EXPECT_TRUE(bot.isUpOrEvolution) << "still growing in";
    EXPECT_FALSE(next.upgradeEffect->activeSelf());
    Scene::runFor(0.3);
    EXPECT_FALSE(bot.isUpOrEvolution);
    EXPECT_TRUE(next.upgradeEffect->activeSelf()) << "grown in, it flashes";
    Scene::runFor(1);
    EXPECT_FALSE(next.upgradeEffect->activeSelf());
}

TEST_F(RoleMendsTest, ABotBroughtBackForAnotherMatchRemembersNothing) {
    EnemyBase& bot = makeBot(1, Vec3(0));
    EnemyBase& other = makeBot(2, Vec3(1, 0, 1));
    bot.isAssaulting = true;
    bot._curLookRoleToLevel = &other;
    bot._curLookRoleToHp = &other;
    bot._curLookBigEnemy = &other;
    bot._sameTeamRole = &other;
    bot._counterattackTarget = &other;
    bot.onHarpoonAtkRole = &other;
    bot.onHarpoonEscapeRole = &other;
    bot._curLookProp = &other.node();
    // Has to drop each target kept from the last match, or the bot would go on chasing or fleeing
    // a role that is no longer its concern.
    bot.initActionControl();
    EXPECT_FALSE(bot.isAssaulting);
    // Pointers let the loop look at the bot's own handles instead of copies.
    for (const Handle<RoleControl>* target :
         {&bot._curLookRoleToLevel, &bot._curLookRoleToHp, &bot._curLookBigEnemy, &bot._sameTeamRole,
          &bot._counterattackTarget, &bot.onHarpoonAtkRole, &bot.onHarpoonEscapeRole}) {
        EXPECT_FALSE(*target);
    }
    EXPECT_FALSE(bot._curLookProp);
}

TEST_F(RoleMendsTest, ACancelledSprintLeavesTheBotAtItsSpeedAndFreeToSprintAgain) {
    startHarpoonMatch();
    EnemyBase& bot = makeBot(1, Vec3(0));
    DAction sprint;
    sprint.sprintPercent = 100;
    sprint.sprintTime = 2;
    sprint.sprintCD = 2;

    bot.GotoSprint(sprint);
    ASSERT_TRUE(bot.sprintIning);
    ASSERT_EQ(bot.moveSpeed, 12);
    // No scene time passes before the checks, so deactivation itself must put the speed back from
    // 12 to 5 and start no cooldown.
    bot.node().setActive(false);  // A pause or a deactivation cancels it.
    EXPECT_FALSE(bot.sprintIning);
    EXPECT_FALSE(bot.sprintCooling);
    EXPECT_EQ(bot.moveSpeed, 5);

    bot.node().setActive(true);
    bot.GotoSprint(sprint);
    // 2.5 s is past the sprint's 2 s and still inside the 2 s cooldown that follows.
    Scene::runFor(2.5);
    ASSERT_TRUE(bot.sprintCooling);
    // Cancelling has to end the cooldown too, or the next GotoSprint would be refused.
    bot.cancelSprint();
    EXPECT_FALSE(bot.sprintIning);
    EXPECT_FALSE(bot.sprintCooling);
    bot.GotoSprint(sprint);
    EXPECT_TRUE(bot.sprintIning) << "a new sprint may start";
}

}  // namespace

namespace {

class RoleModelPathTest : public RoleMendsTest {
protected:
    RoleModelPathTest() {
        std::vector<DHarpoonBattle> rows(1);
        rows[0].id = 1;
        rows[0].battlespeed = 5;
        rows[0].fishscale = 1;
        DataManage::Instance().cacheTable("DHarpoonBattle", rows);
        // Stays on in both halves of the test, so a missing second model can only come from the
        // party harpoon flags.
        GameConfig::isCanEvolutionLoad = true;
    }

    PlayerBase& playerOf(int fish) {
        PlayerBase& player = Node::create("Player").add<PlayerBase>();
        player.InitRole(fish);
        return player;
    }
};

TEST_F(RoleModelPathTest, APartyHarpoonMatchTakesTheSingleModelAndEveryPathKnowsItsAvatar) {
    PlayerBase& preloaded = playerOf(7);
    EXPECT_TRUE(preloaded.secondRole) << "a battle preloads the next fish";
    EXPECT_EQ(preloaded.curUseHeadId, 7);

    // Both flags must be set before playerOf, because InitRole picks the models.
    GameConfig::gameType = MatchType::Party;
    GameConfig::isPartyHarpoonsModel = true;
    PlayerBase& harpooner = playerOf(7);
    ASSERT_TRUE(harpooner.currentRole);
    EXPECT_FALSE(harpooner.secondRole);
    // The avatar id has to be set on the single-model path as well, not just where a next fish is
    // preloaded.
    EXPECT_EQ(harpooner.curUseHeadId, 7);
}

}  // namespace
