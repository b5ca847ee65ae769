/*
 * Puts bots through damage, bites, kills, life bonuses and sprints, and reads back their life,
 * flags, effects and events. The base fixture places dressed bots at chosen points; a derived one
 * first starts a harpoon match for the experience and sprint cases. Damage and bites take effect
 * within the call, so they are checked at once, while bursts and sprints need the scene clock to
 * run. The carnival cases switch GameConfig flags between two kills, so the order of dressing,
 * switching and killing matters.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/arena/Food.h"
#include "battle/arena/MeatChunks.h"
#include "battle/roles/RoleBase.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DHarpoonBattle.h"
#include "framework/events/GameEvents.h"

namespace {

using namespace testing;

/// Bots wearing fish 7, facing +z, so that what lies ahead of them is in front.
class BotLifeTest : public BattleProfile {
protected:
    // Position and rotation are written after InitRole, so the bot ends up at the given point with
    // zero rotation whatever the set-up did to its node. The bite test depends on that facing.
    EnemyBase& dressedBot(int createId, Vec3 at) {
        EnemyBase& bot = makeBot(createId, at);
        bot.InitRole(createId, 7, 3, 1, nullptr);
        bot.node().setPosition(at);
        bot.node().setLocalEuler(Vec3(0));
        return bot;
    }
};

TEST_F(BotLifeTest, ABotDiesOnceAndIsDeadWhenItsDeathIsHeard) {
    EnemyBase& bot = dressedBot(1, Vec3(0));
    ASSERT_TRUE(bot.currentRole);
    std::vector<bool> deadWhenHeard;
    // The handler samples the state at the moment of the event, so a death announced before the
    // flag and life are written would record false. Each announcement adds an element, which is
    // how a second one would show.
    bot.OnDeath.subscribe(&bot, [&] { deadWhenHeard.push_back(bot.isDeath && bot.life() == 0); });
    bot.takeDamage(40, nullptr);
    EXPECT_THAT(deadWhenHeard, IsEmpty());
    bot.takeDamage(1000, nullptr);
    EXPECT_THAT(deadWhenHeard, ElementsAre(true));
    EXPECT_EQ(bot.crownIndex(), -1);
}

TEST_F(BotLifeTest, ABiteLandsOnlyAheadAndAnInvincibleBiterBitesTwiceAsHard) {
    EnemyBase& biter = dressedBot(1, Vec3(0));
    // Both rivals stand two units from the biter, so direction is the only difference between
    // them. They are dressed alike, which lets the life of the untouched one serve as the full
    // life of both.
    EnemyBase& ahead = dressedBot(2, Vec3(0, 0, 2));
    EnemyBase& behind = dressedBot(3, Vec3(0, 0, -2));
    ASSERT_TRUE(biter.currentRole);
    const float full = behind.life();
    biter.TryDoPlayBattle(behind);
    EXPECT_EQ(behind.life(), full) << "a bite from behind does nothing";

    biter.invincibleType = true;
    biter.TryDoPlayBattle(ahead);
    EXPECT_EQ(ahead.life(), full - 2 * biter.actorActack());
}

TEST_F(BotLifeTest, ARivalKilledInTheCarnivalBurstsIntoGemsWhereItFell) {
    Node& bursts = Node::create("SceneEffects");
    EnemyBase& killer = dressedBot(1, Vec3(0));
    // This first kill happens with the carnival off and before the kill subscriber exists, so it
    // counts neither as a burst nor in the tally below.
    EnemyBase& victim = dressedBot(2, Vec3(4, 0, 6));
    victim.takeDamage(1000, &killer);
    EXPECT_THAT(bursts.children(), IsEmpty()) << "no gems outside the carnival";

    EnemyBase& carnivalVictim = dressedBot(3, Vec3(-4, 0, 6));
    // Switched only after the third bot is dressed, so that bot is set up like the others and just
    // its death falls in the carnival.
    GameConfig::isBossMode = true;
    GameConfig::OnGameOver = false;  // That kill may have decided the match; the carnival is the next one.
    int kills = 0;
    // Runs inside takeDamage. Finding no child here, and one after the call, fixes the order: the
    // kill event first, then the burst.
    GameEvents::OnKilledRole.subscribe(&bursts, [&](RoleControl*, RoleControl*) {
        ++kills;
        EXPECT_THAT(bursts.children(), IsEmpty()) << "the kill is told before the burst";
    });
    carnivalVictim.takeDamage(1000, &killer);
    EXPECT_TRUE(carnivalVictim.isDeath);
    EXPECT_EQ(kills, 1);
    ASSERT_THAT(bursts.children(), SizeIs(1));
    Node& burst = *bursts.children().front();
    EXPECT_TRUE(burst.active());
    EXPECT_EQ(burst.position(), Vec3(-4, 0, 6));
    // The 1.2 s leave a margin over the one-second burst. The reference is read again afterwards,
    // so the node has to be switched off at the end, not destroyed.
    Scene::runFor(1.2);
    EXPECT_FALSE(burst.active()) << "a burst of a second";
}

TEST_F(BotLifeTest, AFallenRivalSpillsMeatWorthAFifthOfItsRowButNoneInTheCarnival) {
    RoleManage& roles = *RoleManage::Instance();
    // Both lists live in the shared role manager, so they are emptied to make the sizes below
    // count this test's kills alone.
    roles.allFoods.clear();
    roles.allMeats.clear();
    EnemyBase& killer = dressedBot(1, Vec3(0));
    EnemyBase& victim = dressedBot(2, Vec3(10, 0, 10));
    victim.takeDamage(1000, &killer);
    ASSERT_THAT(roles.allFoods, SizeIs(1));
    const auto& chunks = roles.allFoods.front()->get<Food>().meatChunks();
    ASSERT_FALSE(chunks.empty());
    // A fifth of 14 is 2.8, and the chunk carries the whole part, 2.
    for (const Handle<MeatChunks>& chunk : chunks) EXPECT_EQ(chunk->getMeatChunks(), 2) << "meat 14 gives 2 a chunk";
    EXPECT_EQ(roles.allMeats.size(), chunks.size());

    GameConfig::OnGameOver = false;
    EnemyBase& carnivalVictim = dressedBot(3, Vec3(-10, 0, 10));
    GameConfig::isBossMode = true;
    carnivalVictim.takeDamage(1000, &killer);
    EXPECT_THAT(roles.allFoods, SizeIs(1)) << "nothing spills in the carnival";
}

TEST_F(BotLifeTest, ALifeBonusRaisesTheCapNotTheLifeOutsideParty) {
    EnemyBase& bot = dressedBot(1, Vec3(0));
    // The bonus of 50 moves the maximum from 100 to 150. Writing the current life back leaves it
    // at 100, and only a larger value, here 400, is cut to the new maximum.
    bot.setHPcontrol(50);
    bot.setLife(bot.life());
    EXPECT_EQ(bot.getMaxBlood(), 150);
    EXPECT_EQ(bot.life(), 100);
    bot.setLife(400);
    EXPECT_EQ(bot.life(), 150) << "capped at the raised maximum";
}

/// Party harpoon matches, where bots sprint.
class HarpoonBotLifeTest : public BotLifeTest {
protected:
    HarpoonBotLifeTest() {
        // Started in the constructor so that every makeBot in a test body already happens within
        // the harpoon match.
        startHarpoonMatch();
        GameConfig::isCanEvolutionLoad = false;
    }
};

TEST_F(HarpoonBotLifeTest, SettingUpAPartyBotTellsItsPlateTheExperienceIsGone) {
    EnemyBase& bot = makeBot(1, Vec3(0));
    // Set before subscribing, so the tally covers InitControl alone. It grows only if the
    // experience already reads 0 when the event is heard; a notice sent before the reset would
    // leave it at 0.
    bot.setExp(6);
    int told = 0;
    bot.OnExp.subscribe(&bot, [&] { told += bot.exp() == 0; });
    bot.InitControl(nullptr);
    EXPECT_EQ(bot.exp(), 0);
    EXPECT_EQ(told, 1);
}

TEST_F(HarpoonBotLifeTest, APauseOrAFocusLossEndsASprintAndHidesItsSpeedEffect) {
    EnemyBase& bot = dressedBot(1, Vec3(0));
    ASSERT_TRUE(bot.currentRole && bot.currentRole->speedUpEffect);
    Node& effect = *bot.currentRole->speedUpEffect;
    DAction sprint;
    sprint.sprintPercent = 100;
    sprint.sprintTime = 2;
    sprint.sprintCD = 2;
    const std::function<void()> interruptions[] = {[] { Scene::notifyPause(true); }, [] { Scene::notifyFocus(false); }};
    // Each pass sprints afresh, taking the speed from 5 to 12, and the interruption must bring it
    // back to 5 at once without starting a cooldown.
    for (const auto& interrupt : interruptions) {
        bot.GotoSprint(sprint);
        ASSERT_TRUE(bot.sprintIning);
        ASSERT_TRUE(effect.activeSelf());
        ASSERT_EQ(bot.moveSpeed, 12);
        interrupt();
        EXPECT_FALSE(bot.sprintIning);
        EXPECT_FALSE(bot.sprintCooling);
        EXPECT_FALSE(effect.activeSelf());
        EXPECT_EQ(bot.moveSpeed, 5);
        Scene::notifyPause(false);
        Scene::notifyFocus(true);
    }
    // Three seconds outlast the 2 s sprint, so a leftover end callback would fire in this span and
    // disturb the speed or start the cooldown.
    Scene::runFor(3);
    EXPECT_EQ(bot.moveSpeed, 5) << "the cancelled sprint's end never comes";
    EXPECT_FALSE(bot.sprintCooling);
}

}  // namespace
