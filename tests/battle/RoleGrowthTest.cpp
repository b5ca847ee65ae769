/*
 * Checks how meals, kills and damage turn into score, experience, level and life for bots and the
 * player. A meal enters through OnRoleEatChange, which adds to the score and may start a growth;
 * while isUpOrEvolution is set, further meals still score but raise no level. The player's first
 * match and the boss mode follow their own growth rules, chosen by the user data and the
 * GameConfig flags set before the roles act.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DBattleBoss.h"

namespace {

using namespace testing;

class RoleGrowthTest : public BattleProfile {};

TEST_F(RoleGrowthTest, AMealBeyondTheNeedLosesTheSurplusAndRaisesTheLevel) {
    EnemyBase& bot = makeBot(1, Vec3(0));
    bot.setExp(7);
    // 7 + 5 = 12 passes the need of level 1. The surplus is dropped from the experience, while the
    // score keeps all 5.
    bot.OnRoleEatChange(5, 0);
    EXPECT_EQ(bot.currentLevel(), 2);
    EXPECT_EQ(bot.exp(), 0) << "a level-up starts the new level empty";
    EXPECT_EQ(bot.volume(), 5);
    EXPECT_TRUE(bot.isUpOrEvolution);

    // The first growth is still marked as playing, so 3 + 40 stops at 20 and the score goes from 5
    // to 45.
    bot.setExp(3);
    bot.OnRoleEatChange(40, 0);
    EXPECT_EQ(bot.currentLevel(), 2) << "no growth while one plays";
    EXPECT_EQ(bot.exp(), 20) << "capped at the level's need";
    EXPECT_EQ(bot.volume(), 45);
}

TEST_F(RoleGrowthTest, ThePlayersFirstMatchGrowsByEatCountInFiveStepsAtMost) {
    user.setPlayGameNumber(1);
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    player.OnRoleEatChange(1, 0);
    player.OnRoleEatChange(1, 0);
    EXPECT_EQ(player.currentLevel(), 1);
    EXPECT_EQ(player.exp(), 2);
    EXPECT_EQ(player.NedExp(), 3);
    EXPECT_EQ(bot.exp(), 0) << "a bot shows the player's eat count only when its experience is set";
    // The meal's own 9 does not show: the bot's experience becomes 2, the number of meals the
    // player has had.
    bot.OnRoleEatChange(9, 0);
    EXPECT_EQ(bot.exp(), 2);

    player.OnRoleEatChange(1, 0);
    EXPECT_EQ(player.currentLevel(), 2);
    // After the first step of 3 meals, the next four take 4, 5, 6 and 7. The level goes 2, 4, 6, 8
    // and then 9, so the last step gains only one.
    const int meals[] = {4, 5, 6, 7};
    const int levels[] = {4, 6, 8, 9};
    for (int step = 0; step < 4; ++step) {
        // No scene time passes here, so the growth never ends by itself; with the flag left set,
        // the next meals could not raise the level.
        player.isUpOrEvolution = false;
        for (int i = 0; i < meals[step]; ++i) player.OnRoleEatChange(1, 0);
        EXPECT_EQ(player.currentLevel(), levels[step]);
    }
    player.isUpOrEvolution = false;
    for (int i = 0; i < 20; ++i) player.OnRoleEatChange(1, 0);
    EXPECT_EQ(player.currentLevel(), 9) << "no sixth step";
    EXPECT_EQ(player.volume(), 3 + 22 + 20);
}

TEST_F(RoleGrowthTest, LifeAtZeroOrBelowIsZeroAndTakesABotsScoreButNotThePlayers) {
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    int deaths = 0;
    bot.OnDeath.subscribe(&bot, [&deaths] { ++deaths; });
    player.setVolume(30);
    bot.setVolume(30);
    // A negative life is stored as 0 and raises OnDeath once. The same blow clears the bot's score
    // of 30 but leaves the player's.
    player.setLife(-5);
    bot.setLife(-5);
    EXPECT_EQ(player.life(), 0);
    EXPECT_EQ(bot.life(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(player.volume(), 30);
    EXPECT_EQ(bot.volume(), 0);

    bot.setLife(500);
    EXPECT_EQ(bot.life(), 100) << "capped at the level's maximum";
}

TEST_F(RoleGrowthTest, ASetUpForgetsThePreviousMatchsSpeedBonusAndLifeBonus) {
    EnemyBase& bot = makeBot(1, Vec3(0));
    bot.addSpeed = 3;
    // Were this bonus still in force when InitControl fills the life, the fish would start below
    // 100.
    bot.setHPcontrol(-20);
    bot.InitControl(nullptr);
    EXPECT_EQ(bot.addSpeed, 0);
    EXPECT_EQ(bot.HPcontrol(), 0);
    EXPECT_EQ(bot.life(), 100) << "the start is not capped by the old bonus";
    EXPECT_EQ(bot.getMaxBlood(), 100);
}

TEST_F(RoleGrowthTest, MealsAreIgnoredOnceTheEndIsDecided) {
    EnemyBase& bot = makeBot(1, Vec3(0));
    GameConfig::OnGameOver = true;
    bot.OnRoleEatChange(5, 5);
    EXPECT_EQ(bot.volume(), 0);
    EXPECT_EQ(bot.exp(), 0);
}

TEST_F(RoleGrowthTest, AKillGivesTheKillerTheVictimsWorth) {
    EnemyBase& killer = makeBot(1, Vec3(0));
    EnemyBase& victim = makeBot(2, Vec3(0));
    victim.AddExpToKilledMan(&killer);
    // A death without a killer is accepted and leaves the first killer's 7 as it was.
    victim.AddExpToKilledMan(nullptr);
    EXPECT_EQ(killer.volume(), 7);
    EXPECT_EQ(killer.exp(), 7);
}

TEST_F(RoleGrowthTest, TheCarnivalBossGrowsThroughItsRowsSizesAndTheCameraRisesWithIt) {
    std::vector<DBattleBoss> rows(2);
    const char* steps[] = {"12,15,11,14,12,13,12", "12,19,15,18,16,17,16"};
    for (int i = 0; i < 2; ++i) {
        rows[i].id = i + 1;
        rows[i].needExp = 30;
        // The second row gets 28 + 3 = 31, the camera height expected once the boss reaches level
        // 2.
        rows[i].lensDistance = 28 + 3 * i;
        rows[i].scaleAni = steps[i];
    }
    DataManage::Instance().cacheTable("DBattleBoss", rows);
    GameConfig::isBossMode = true;
    PlayerBase& boss = makePlayer();
    boss.battleBoss = DataManage::Instance().getData<DBattleBoss>(1);
    // The 30 meets needExp of the first row exactly. The sizes are in tenths, so the second row
    // starts at 12, or 1.2, and ends at 16, or 1.6; the first row would have settled at 1.2.
    boss.squidIsUplevel(30);
    ASSERT_EQ(boss.currentLevel(), 2);
    EXPECT_FLOAT_EQ(boss.node().localScale().x, 1.2f) << "the bounce starts at the row's first size";
    Scene::runFor(1.5);
    EXPECT_FLOAT_EQ(boss.node().localScale().x, 1.6f) << "and settles at its last: the boss is the big fish";
    EXPECT_EQ(GameConfig::cameraHight, 31);
}

}  // namespace
