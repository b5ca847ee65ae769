/*
 * Plays out the party harpoon match: strikes, shields, trophies, levels, deaths and revives, and
 * the two bosses. Most tests call Harpoons::strike directly with an owner and a touched role,
 * while one goes through the trigger to check what the harpoon hears. Effects are then read from
 * the roles, from the harpoon gear on their current model and from the game events. Delays run on
 * scene time, so the tests step to just before and just after a deadline. The role manager and
 * GameConfig are shared state, which the fixture sets up before any boss is initialised.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/hud/MatchClock.h"
#include "battle/roles/ArenaContacts.h"
#include "battle/roles/HarpoonBase.h"
#include "battle/roles/Harpoons.h"
#include "battle/roles/HornBossBase.h"
#include "battle/roles/RoleBase.h"
#include "engine/core/Device.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/rows/DHarpoonBattle.h"
#include "framework/events/GameEvents.h"
#include "services/native/NativeBridge.h"
#include "services/native/VeyNativeUtils.h"
#include "services/standins/DeviceUtilsStandIn.h"
#include "services/standins/StandInNative.h"

namespace {

using namespace testing;

/// A running party harpoon match with three harpoon levels (two kills to the second, three to the third) and the two
/// harpoon bosses, numbered 10 and 11, waiting apart from everyone.
class HarpoonTest : public BattleProfile {
protected:
    // Tables and mode flags are in place before the bosses are initialised, because a role's
    // set-up depends on them. Speeds 9 and 16 from the harpoon rows are the values that the sprint
    // tests expect at rest and in a sprint.
    HarpoonTest() : manager(*RoleManage::Instance()) {
        std::vector<DHarpoonBattle> rows(3);
        for (int i = 0; i < 3; ++i) {
            rows[i].id = i + 1;
            // Gives 2, 3 and 4, so the second kill at level one brings level two.
            rows[i].needExp = 2 + i;
            rows[i].battlespeed = 9;
            rows[i].sprintspeed = 16;
            rows[i].fishscale = 1;
            rows[i].scaleAni = "12,15,11,14,12,13,12";
        }
        DataManage::Instance().cacheTable("DHarpoonBattle", rows);
        std::vector<DBehavior> behaviours(2);
        behaviours[0].id = partyBehaviour;
        behaviours[1].id = HornBossBase::behaviorId;
        for (DBehavior& row : behaviours) {
            row.harpoonLvl = 1;
            row.harpoonId = 2;
            row.field = 90;
        }
        DataManage::Instance().cacheTable("DBehavior", behaviours);
        GameConfig::gameType = MatchType::Party;
        GameConfig::isPartyHarpoonsModel = true;
        MyGlobal::SetHornKillInfo(true);
        GameConfig::isFirstBlood = false;
        Node& holder = Node::create("HornBoss");
        for (int b = 0; b < 2; ++b) {
            Node& node = Node::create("HornBoss" + std::to_string(b + 1), &holder);
            node.setTag("Enemy");
            node.setPosition(Vec3(-50.f + 100.f * b, 0, 40));
            HornBossBase& boss = node.add<HornBossBase>();
            boss.isHornBoss = true;
            boss.createId = 10 + b;
            boss.roleParent = &Node::create("Model", &node);
            manager.hornBossRoles.push_back(&boss);
            bosses.push_back(&boss);
        }
        // A second loop, so that both bosses are registered with the manager before either is set
        // up.
        for (HornBossBase* boss : bosses) boss->InitRole();
    }

    /// A bot in a party skin, carrying its harpoon gear.
    EnemyBase& armedBot(int createId) {
        // The behaviour passed here is the one cached by the constructor, so that the bot's set-up
        // finds its row.
        EnemyBase& bot = makeBot(createId, Vec3(0));
        bot.InitRole(createId, 7, 3, partyBehaviour, nullptr);
        return bot;
    }

    /// The device side that the player's kills vibrate.
    static void installNative() {
        // Static because the bridge is handed a pointer, which has to stay valid after this
        // function returns.
        static StandInNative native;
        native.add(VeyNativeUtils::ClassPath, std::make_shared<DeviceUtilsStandIn>());
        NativeBridge::install(&native);
    }

    // One flag per trophy head in child order, so a test can check which heads show and not just
    // how many.
    static std::vector<bool> shownHeads(const HarpoonBase& gear) {
        std::vector<bool> shown;
        for (Node* head : gear.FishHeadTs->children()) shown.push_back(head->activeSelf());
        return shown;
    }

    // Shared by the cached behaviour row and armedBot, which keeps the key and its lookup equal.
    static constexpr int partyBehaviour = 89;
    RoleManage& manager;
    std::vector<HornBossBase*> bosses;
};

// Each case changes one condition from the first, so a wrong result points to the rule that broke.
// Fresh roles are made for each case because a kill changes both sides.
TEST_F(HarpoonTest, AHarpoonKillsOnlyALivingRivalOfAnotherNumber) {
    struct Case {
        const char* what;
        int touchedId;
        bool ownerDead;
        bool touchedDead;
        bool kills;
    };
    const Case cases[] = {
        {"a rival", 2, false, false, true},
        {"a role with the owner's number", 1, false, false, false},
        {"a dead owner's harpoon", 2, true, false, false},
        {"an already dead rival", 2, false, true, false},
    };
    for (const Case& c : cases) {
        EnemyBase& owner = makeBot(1, Vec3(0));
        EnemyBase& touched = makeBot(c.touchedId, Vec3(0, 0, 2));
        owner.isDeath = c.ownerDead;
        touched.isDeath = c.touchedDead;
        int kills = 0;
        GameEvents::OnKilledRole.subscribe(&touched, [&](RoleControl*, RoleControl*) { ++kills; });
        Harpoons::strike(owner, touched);
        // The dead rival's case only sets its death flag and leaves its life alone, so a life of
        // zero here means that the strike itself killed.
        EXPECT_EQ(touched.life() == 0, c.kills) << c.what;
        EXPECT_EQ(kills, c.kills ? 1 : 0) << c.what;
        EXPECT_EQ(owner.harpoonsAllKillNumber, c.kills ? 1 : 0) << c.what;
    }
}

TEST_F(HarpoonTest, AShieldTakesTheFirstHarpoonAndTheSecondKills) {
    EnemyBase& owner = makeBot(1, Vec3(0));
    EnemyBase& touched = makeBot(2, Vec3(0, 0, 2));
    // Two equal strikes follow. The first costs the shield and leaves the role alive, the second
    // finds no shield and kills.
    touched.OpenHarpoonWd(true);
    ASSERT_TRUE(touched.invincibleType);
    Harpoons::strike(owner, touched);
    EXPECT_FALSE(touched.isDeath);
    EXPECT_FALSE(touched.invincibleType) << "the shield is spent";
    Harpoons::strike(owner, touched);
    EXPECT_TRUE(touched.isDeath);
}

TEST_F(HarpoonTest, TheHarpoonsTriggerHearsOnlyFishBodiesAndOnlyWhileTheMatchRuns) {
    // The owner stands far off, so that its own body does not touch the harpoon, which lies at the
    // origin.
    EnemyBase& owner = makeBot(1, Vec3(100, 0, 100));
    Node& harpoon = Node::create("Harpoon");
    harpoon.add<CapsuleTrigger>();
    harpoon.add<Harpoons>().initHarpoons(&owner);
    // Builds a touchable role at the harpoon. The role type is the same for each tag, so differing
    // results come from the tag and not from the class.
    const auto bodyAtHarpoon = [](const char* tag, int createId) -> EnemyBase& {
        Node& node = Node::create("Body");
        node.setTag(tag);
        node.add<CapsuleTrigger>();
        EnemyBase& role = node.add<EnemyBase>();
        role.createId = createId;
        role.InitControl(nullptr);
        node.setPosition(Vec3(0));
        return role;
    };
    GameConfig::GameOngoing = false;
    EnemyBase& early = bodyAtHarpoon("Enemy", 2);
    Scene::runFor(0.1);
    EXPECT_FALSE(early.isDeath) << "no kill while the match is held";
    GameConfig::GameOngoing = true;
    // This body is alive and has another number than the owner, so its tag alone spares it.
    EnemyBase& untagged = bodyAtHarpoon("Meat", 3);
    EnemyBase& rival = bodyAtHarpoon("Enemy", 4);
    EnemyBase& player = bodyAtHarpoon("Player", 5);
    Scene::runFor(0.1);
    EXPECT_FALSE(untagged.isDeath);
    EXPECT_TRUE(rival.isDeath);
    EXPECT_TRUE(player.isDeath);
}

TEST_F(HarpoonTest, TheClockReleasesTheFirstBossAtThirtySecondsAndTheSecondAtSixty) {
    MatchClock clock;
    // The clock reports the elapsed seconds and whether a boss is due; the manager is called only
    // for a release.
    clock.onHornBoss = [this](int elapsed, bool release) {
        if (release) manager.CreateHornBoss(elapsed);
    };
    clock.start({}, false, true);
    // A boss counts as released only when its node is active and it may move, since either alone
    // would leave it hidden or frozen.
    const auto released = [this] {
        return std::vector<bool>{bosses[0]->node().activeSelf() && bosses[0]->isCanMove,
                                 bosses[1]->node().activeSelf() && bosses[1]->isCanMove};
    };
    // Runs seconds 1 to 29, so the single tick after the check is the 30th.
    for (int second = 1; second < 30; ++second) clock.tick();
    EXPECT_THAT(released(), ElementsAre(false, false)) << "a match shorter than 30 s has no boss";
    clock.tick();
    EXPECT_THAT(released(), ElementsAre(true, false));
    // Kills the first boss without an attacker, to show that the second release does not depend on
    // it.
    bosses[0]->HarpoonsDemage(nullptr);
    // Runs seconds 31 to 59; the next tick is the 60th.
    for (int second = 31; second < 60; ++second) clock.tick();
    EXPECT_FALSE(released()[1]);
    clock.tick();
    EXPECT_TRUE(released()[1]) << "the second comes whether the first lives or not";
}

TEST_F(HarpoonTest, ABossNeverShieldsNeverAvoidsBossesAndWaitsForItsRelease) {
    HornBossBase& boss = *bosses[0];
    EXPECT_FALSE(boss.node().activeSelf());
    boss.SetBossMove(true);
    // The formal start of the match must not give the boss a shield.
    GameEvents::OnGameFormalStart.raise();
    EXPECT_FALSE(boss.invincibleType);
    const DAction avoidBoss{};
    // The other boss is put on the same spot, so the action cannot fail merely because no boss is
    // near.
    bosses[1]->node().setPosition(boss.node().position());
    EXPECT_FALSE(boss.judgeActionSuccess(avoidBoss)) << "type 0 never succeeds for a boss";
    EXPECT_EQ(boss.getRoleName(), "");
}

TEST_F(HarpoonTest, ABotThatKillsABossGetsATrophyTenPointsAndTheShieldButNoFirstBlood) {
    EnemyBase& bot = armedBot(1);
    // Stops the test here if the skin has no gear, since the next line dereferences both pointers.
    ASSERT_TRUE(bot.currentRole && bot.currentRole->myHarpoonBase);
    const HarpoonBase& gear = *bot.currentRole->myHarpoonBase;
    ASSERT_THAT(shownHeads(gear), SizeIs(5));
    HornBossBase& boss = *bosses[0];
    boss.SetBossMove(true);
    std::vector<std::pair<RoleControl*, RoleControl*>> kills;
    GameEvents::OnKilledRole.subscribe(&bot, [&](RoleControl* a, RoleControl* b) { kills.emplace_back(a, b); });
    Harpoons::strike(bot, boss);
    EXPECT_TRUE(boss.isDeath);
    // The event names the killer first and the victim second, and comes once for the strike.
    EXPECT_THAT(kills, ElementsAre(Pair(&bot, &boss)));
    EXPECT_EQ(bot.volume(), 10);
    EXPECT_TRUE(bot.invincibleType);
    // The fixture starts with this flag false, so a first blood awarded for a boss would show
    // here.
    EXPECT_FALSE(GameConfig::isFirstBlood);
    EXPECT_THAT(shownHeads(gear), ElementsAre(true, false, false, false, false));
    // 1.8 s is past the boss's 1.7 s but inside the shield's 3 s. The later 1.3 s brings the total
    // to 3.1 s, just past the shield's end.
    Scene::runFor(1.8);
    EXPECT_FALSE(boss.node().activeSelf()) << "gone 1.7 s after the hit, for good";
    EXPECT_TRUE(bot.invincibleType);
    Scene::runFor(1.3);
    EXPECT_FALSE(bot.invincibleType) << "the shield lasts 3 s";
}

TEST_F(HarpoonTest, ThePlayerKillingABossIsCountedAsAPlayerKill) {
    // Has to come before the strike, because a player's kill reaches the device to vibrate.
    installNative();
    std::vector<int> vibrations;
    // Records each vibration, so that the test can check both the number and the length.
    Device::current().vibrate = [&vibrations](int milliseconds) { vibrations.push_back(milliseconds); };
    PlayerBase& player = makePlayer();
    player.createId = 0;
    HornBossBase& boss = *bosses[1];
    boss.SetBossMove(true);
    int playerKills = 0;
    GameEvents::OnPlayerKilledRole.subscribe(&player, [&] { ++playerKills; });
    Harpoons::strike(player, boss);
    EXPECT_EQ(playerKills, 1);
    EXPECT_THAT(vibrations, ElementsAre(static_cast<int>(GameConfig::shockTime)));
    EXPECT_EQ(player.volume(), 10);
    EXPECT_TRUE(player.invincibleType);
    EXPECT_EQ(GameConfig::hornKillOneLvlNumber, 1);
    EXPECT_EQ(GameConfig::thisGameKillEnemyNumber, 1);
    // The second strike lands on a dead boss, so the count of player kills must stay at one.
    Harpoons::strike(player, boss);
    EXPECT_EQ(playerKills, 1) << "a dead boss is killed once";
}

// Follows one harpoon through two kills. The first adds a trophy; the second meets the first
// level's need of 2, so the level rises, the harpoon is swapped and the heads are cleared.
TEST_F(HarpoonTest, KillsStringTrophiesAndALevelUpShowsTheNextHarpoonBare) {
    EnemyBase& bot = armedBot(1);
    ASSERT_TRUE(bot.currentRole && bot.currentRole->myHarpoonBase);
    HarpoonBase& gear = *bot.currentRole->myHarpoonBase;
    ASSERT_TRUE(gear.firstHarpoonsGo && gear.secondHarpoonsGo && gear.thirdHarpoonsGo);
    EXPECT_TRUE(gear.firstHarpoonsGo->activeSelf());
    EXPECT_FALSE(gear.secondHarpoonsGo->activeSelf());
    Harpoons::strike(bot, makeBot(2, Vec3(0)));
    EXPECT_THAT(shownHeads(gear), ElementsAre(true, false, false, false, false));
    Harpoons::strike(bot, makeBot(3, Vec3(0)));
    EXPECT_EQ(bot.currentLevel(), 2) << "two kills reach the second level";
    EXPECT_THAT(shownHeads(gear), Each(false));
    EXPECT_FALSE(gear.firstHarpoonsGo->activeSelf());
    EXPECT_TRUE(gear.secondHarpoonsGo->activeSelf());
    // The number is how many heads to show, counted from the first: 3 lights three of the five.
    gear.showOrHideFishHead(3, true);
    EXPECT_THAT(shownHeads(gear), ElementsAre(true, true, true, false, false));
    // The rows end at level three, so level 4 matches no harpoon and all three are hidden.
    gear.showHarpoonForLevel(4);
    EXPECT_FALSE(gear.firstHarpoonsGo->activeSelf() || gear.secondHarpoonsGo->activeSelf() ||
                 gear.thirdHarpoonsGo->activeSelf())
        << "no harpoon above the top level";
}

TEST_F(HarpoonTest, TheShowcaseMakesEachHarpoonOnceAndShowsOnlyTheOneAskedFor) {
    // The fixture turned the party mode on; the showcase is tried with it off.
    GameConfig::isPartyHarpoonsModel = false;
    // The model is made straight from its template, with no role or match around it.
    RoleBase& model = Template::load("Roles/7_1")->instantiate().get<RoleBase>();
    ASSERT_TRUE(model.myHarpoonBase);
    HarpoonBase& gear = *model.myHarpoonBase;
    model.showHarpoon(1);
    // Asking again for the same harpoon must reuse the first one, so the holder still has one
    // child.
    model.showHarpoon(1);
    ASSERT_THAT(gear.HarpoonFirst->children(), SizeIs(1));
    Node& first = *gear.HarpoonFirst->children().front();
    model.showHarpoon(2);
    // Both harpoons stay under the same holder. The earlier one is hidden and kept, which is why
    // going back to it below leaves the count at two.
    EXPECT_THAT(gear.HarpoonFirst->children(), SizeIs(2));
    EXPECT_FALSE(first.activeSelf());
    model.showHarpoon(1);
    EXPECT_THAT(gear.HarpoonFirst->children(), SizeIs(2));
    EXPECT_TRUE(first.activeSelf());
    model.HideHarpoons();
    EXPECT_FALSE(gear.node().activeSelf());
}

TEST_F(HarpoonTest, ABossSetUpAfterASprintSwimsAtItsSpeedRemembersNothingAndMaySprintAgain) {
    HornBossBase& boss = *bosses[0];
    boss.SetBossMove(true);
    ASSERT_TRUE(boss.currentRole && boss.currentRole->speedUpEffect);
    Node& effect = *boss.currentRole->speedUpEffect;
    DAction sprint;
    // 100 percent takes chance out of the sprint. It lasts 1 s and then cools for 5 s, so a whole
    // round takes 6 s.
    sprint.sprintPercent = 100;
    sprint.sprintTime = 1;
    sprint.sprintCD = 5;
    // 0 s leaves the boss in its sprint; 1.5 s puts it half a second into the cooling.
    for (const double runFirst : {0.0, 1.5}) {  // Cancelled while sprinting, then while cooling.
        boss.GotoSprint(sprint);
        ASSERT_EQ(boss.moveSpeed, 16);
        Scene::runFor(runFirst);
        ASSERT_EQ(boss.sprintCooling, runFirst > 0);
        // Fills the boss's memory with stale values by hand, so that the checks below prove that
        // InitRole clears each one.
        boss.isAssaulting = true;
        boss._curLookMeat = &boss.node();
        boss.onHarpoonAtkRole = bosses[1];
        boss.onHarpoonEscapeRole = bosses[1];
        boss._sameTeamRole = bosses[1];
        boss.InitRole();
        EXPECT_EQ(boss.moveSpeed, 9);
        EXPECT_FALSE(effect.activeSelf());
        EXPECT_FALSE(boss.sprintIning || boss.sprintCooling);
        EXPECT_FALSE(boss.isAssaulting);
        EXPECT_FALSE(boss._curLookMeat || boss.onHarpoonAtkRole || boss.onHarpoonEscapeRole || boss._sameTeamRole);
        boss.SetBossMove(true);
        // Six seconds cover both the sprint's end at 1 s and the cooling's end at 6 s, so a timer
        // left from the cancelled sprint would fire within this wait.
        Scene::runFor(6);
        EXPECT_EQ(boss.moveSpeed, 9) << "the cancelled sprint's end never comes";
    }
    boss.GotoSprint(sprint);
    EXPECT_TRUE(boss.sprintIning) << "it may sprint again";
}

// A bot has two revives, so the loop kills it three times: it returns after the first two deaths
// and is out after the third. Each round needs a new victim first, because the trophies must be
// showing before the death can be seen to hide them.
TEST_F(HarpoonTest, AHarpoonDeathTakesTheGearDownAndABotComesBackTwiceWithIt) {
    EnemyBase& bot = armedBot(1);
    ASSERT_TRUE(bot.currentRole && bot.currentRole->myHarpoonBase && bot.currentRole->harpoonKnifeLight);
    HarpoonBase& gear = *bot.currentRole->myHarpoonBase;
    const auto harpoonsUp = [&gear] {
        return std::vector<bool>{gear.firstHarpoonsGo->activeSelf(), gear.secondHarpoonsGo->activeSelf(),
                                 gear.thirdHarpoonsGo->activeSelf()};
    };
    const auto knifeFlashing = [&bot] {
        // The knife light may hold several particle systems, and one still emitting is enough to
        // count as flashing.
        return std::ranges::any_of(bot.currentRole->harpoonKnifeLight->allBelow<ParticleSystem>(),
                                   [](const ParticleSystem* light) { return light->isEmitting(); });
    };
    EnemyBase& rival = makeBot(2, Vec3(0));
    int outForGood = 0;
    // Adds one only when the role in the event is this bot, so the deaths of its victims are not
    // counted.
    GameEvents::OnRoleBeKilled.subscribe(&bot, [&](RoleControl* role, bool) { outForGood += role == &bot; });
    for (int death = 1; death <= 3; ++death) {
        Harpoons::strike(bot, makeBot(10 + death, Vec3(0)));
        ASSERT_THAT(shownHeads(gear), Contains(true)) << "a trophy before death " << death;
        // A dead owner's harpoon does not kill, so the rival is put back among the living before
        // each strike.
        rival.isDeath = false;
        Harpoons::strike(rival, bot);
        ASSERT_TRUE(bot.isDeath);
        EXPECT_THAT(harpoonsUp(), Each(false)) << "death " << death;
        EXPECT_THAT(shownHeads(gear), Each(false)) << "death " << death;
        // The waits add up to 0.25, 1.65 and 1.75 s, on either side of the death effect at 0.2 s
        // and the revive at 1.7 s.
        Scene::runFor(0.25);
        EXPECT_FALSE(knifeFlashing()) << "the knife stops with the death effect";
        Scene::runFor(1.4);
        EXPECT_EQ(outForGood, 0) << "not before 0.2 + 1.5 s, death " << death;
        Scene::runFor(0.1);
        if (death == 3) break;
        EXPECT_FALSE(bot.isDeath) << "revived after death " << death;
        // Two revives are left at the start, so this reads 1 after the first death and 0 after the
        // second.
        EXPECT_EQ(bot.reviveCount, 2 - death);
        EXPECT_THAT(harpoonsUp(), Contains(true)) << "the revive shows the harpoon again";
    }
    EXPECT_TRUE(bot.isDeath);
    EXPECT_FALSE(bot.node().activeSelf());
    EXPECT_EQ(outForGood, 1) << "the third death is for good";
}

// The player's deaths run on the same delay as a bot's, but the revive is offered on a screen and
// takes place only when onRevive is called. With two revives allowed, the third death leads to the
// result.
TEST_F(HarpoonTest, ThePlayersHarpoonDeathOffersTwoRevivesThenTheResultAndARevivesGivesLifeOneGearAndShield) {
    installNative();
    // The harpoon in use is chosen before InitRole, which builds the player's gear.
    user.setCurUseHarpoonsId(2);
    PlayerBase& player = makePlayer();
    player.createId = 0;
    player.InitRole(7);
    manager.MyControlPlayer = &player;
    ASSERT_TRUE(player.currentRole && player.currentRole->myHarpoonBase);
    HarpoonBase& gear = *player.currentRole->myHarpoonBase;
    GameConfig::partyReviveNumber = 2;
    EnemyBase& rival = makeBot(2, Vec3(0));
    // Empties the list of screens logged during set-up, so that each later take holds only what
    // one death opened.
    screens.take();
    for (int death = 1; death <= 3; ++death) {
        Harpoons::strike(player, makeBot(10 + death, Vec3(0)));
        rival.isDeath = false;
        Harpoons::strike(rival, player);
        ASSERT_TRUE(player.isDeath) << "death " << death;
        EXPECT_FALSE(gear.firstHarpoonsGo->activeSelf()) << "death " << death;
        EXPECT_THAT(shownHeads(gear), Each(false)) << "death " << death;
        Scene::runFor(1.7);
        if (death == 3) {
            EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "party result"));
            break;
        }
        // The screen names the revives left after this one: 1, then 0.
        EXPECT_THAT(screens.take(), ElementsAre("party revive " + std::to_string(2 - death)));
        player.onRevive();
        EXPECT_FALSE(player.isDeath);
        EXPECT_EQ(player.life(), 1);
        // Only the first head can show. One kill a round leaves at most one at the current level,
        // since the second kill lifts the player to level two, whose harpoon is then expected
        // after death 2.
        const std::vector<bool> kept{player.harpoonsCurlvlKillNumber > 0, false, false, false, false};
        EXPECT_TRUE((death == 1 ? gear.firstHarpoonsGo : gear.secondHarpoonsGo)->activeSelf())
            << "the harpoon of the level, after death " << death;
        EXPECT_EQ(shownHeads(gear), kept) << "the trophies of the level";
        EXPECT_TRUE(player.invincibleType);
        Scene::runFor(3.1);
        EXPECT_FALSE(player.invincibleType) << "the revive's shield lasts 3 s";
    }
}

TEST_F(HarpoonTest, AShieldLostToAHitAndReopenedLastsItsFullThreeSeconds) {
    EnemyBase& owner = makeBot(1, Vec3(0));
    EnemyBase& touched = makeBot(2, Vec3(0, 0, 2));
    touched.OpenHarpoonWd(true);
    // The first shield would close at 3 s. It is struck off at 2 s and reopened, so the new one
    // should end at 5 s. The checks fall at 4.5 s, after the old close, and at 5.1 s.
    Scene::runFor(2);
    Harpoons::strike(owner, touched);
    ASSERT_FALSE(touched.invincibleType);
    touched.OpenHarpoonWd(true);
    Scene::runFor(2.5);
    EXPECT_TRUE(touched.invincibleType) << "the first shield's close is gone with it";
    Scene::runFor(0.6);
    EXPECT_FALSE(touched.invincibleType);
}

// Calls the ways in which other roles are hurt, helped or raised, one after another on a released
// boss, and then checks that its life, buffs and level are unchanged.
TEST_F(HarpoonTest, NoBiteBuffDamageOrGrowthOfABotReachesABoss) {
    HornBossBase& boss = *bosses[0];
    boss.SetBossMove(true);
    PlayerBase& player = makePlayer();
    boss.takeDamage(50, &player);
    boss.setPlayerSpeedUp(3, 3);
    boss.setPlayerInvincible(3, 3);
    boss.setPlayerMagnet(3, 3);
    boss.TryDoPlayBattle(player);
    boss.HarpoonsModelUpLevel();
    boss.TryRoleToUpgrade();
    EXPECT_FALSE(boss.isDeath);
    EXPECT_EQ(boss.life(), 1);
    EXPECT_FALSE(boss.isSpeedUping || boss.invincibleType || boss.isOnMagnet);
    EXPECT_EQ(boss.currentLevel(), 1);
    EXPECT_EQ(player.life(), 1) << "a boss does not bite";
    EXPECT_FALSE(boss.GetIsCanBattle());
}

TEST_F(HarpoonTest, ADeadBossDropsMeatOfThreePutsOutItsFireAndLeavesNoKillOfItsOwn) {
    std::vector<std::string> foods;
    // Takes the place of the food maker and notes the key and blood of each piece. It makes no
    // node, so nothing lands in the scene.
    ArenaContacts::makeFood = [&](const std::string& key, int blood) -> Node* {
        foods.push_back(fmt::format("{} {}", key, blood));
        return nullptr;
    };
    HornBossBase& boss = *bosses[0];
    boss.SetBossMove(true);
    ASSERT_TRUE(boss.currentRole && boss.currentRole->harpoonFireEffect && boss.currentRole->roleModel);
    ASSERT_TRUE(boss.currentRole->harpoonFireEffect->activeSelf());
    int outForGood = 0;
    GameEvents::OnRoleBeKilled.subscribe(&boss, [&](RoleControl*, bool) { ++outForGood; });
    Harpoons::strike(makeBot(1, Vec3(0)), boss);
    // The recorder holds a reference to a local list, so it is removed before that list goes out
    // of scope.
    ArenaContacts::makeFood = {};
    EXPECT_THAT(foods, ElementsAre("Food_3 3"));
    EXPECT_FALSE(boss.currentRole->harpoonFireEffect->activeSelf());
    // The checks at 0.15 and 0.25 s lie on either side of the death effect's 0.2 s.
    Scene::runFor(0.15);
    EXPECT_TRUE(boss.currentRole->roleModel->activeSelf()) << "the death effect waits 0.2 s";
    Scene::runFor(0.1);
    EXPECT_FALSE(boss.currentRole->roleModel->activeSelf());
    // Well past the 1.7 s at which a bot's final death is announced, so a late event for the boss
    // would have been counted.
    Scene::runFor(2);
    EXPECT_EQ(outForGood, 0);
    EXPECT_THAT(manager.getBossesTransform(), ElementsAre(&bosses[0]->node(), &bosses[1]->node()))
        << "bots keep away from the dead boss where it died and from the one still waiting";
}

TEST_F(HarpoonTest, AReleasedBossChargesOnlyALivingPlayer) {
    PlayerBase& player = makePlayer();
    manager.MyControlPlayer = &player;
    HornBossBase& boss = *bosses[0];
    boss.SetBossMove(true);
    // The player is 2 away from the boss and the action's value is 100, so between the two
    // attempts only the player's death flag differs.
    player.node().setPosition(boss.node().position() + Vec3(2, 0, 0));
    DAction charge;
    charge.actionType = EnemyBase::Assault;
    charge.actionValue = 100;
    player.isDeath = true;
    EXPECT_FALSE(boss.judgeActionSuccess(charge));
    EXPECT_FALSE(boss.isAssaulting);
    player.isDeath = false;
    EXPECT_TRUE(boss.judgeActionSuccess(charge));
}

TEST_F(HarpoonTest, AReleasedBossWhoseSprintIsCutMidMatchSwimsAtItsSpeedAndMaySprintAgain) {
    HornBossBase& boss = *bosses[0];
    boss.SetBossMove(true);
    Node& effect = *boss.currentRole->speedUpEffect;
    DAction sprint;
    sprint.sprintPercent = 100;
    sprint.sprintTime = 1;
    sprint.sprintCD = 5;
    // Three ways to interrupt a running boss: the game is paused, the window loses focus, or the
    // boss's own node is switched off.
    const std::function<void()> cuts[] = {
        [] { Scene::notifyPause(true); },
        [] { Scene::notifyFocus(false); },
        [&boss] { boss.node().setActive(false); },
    };
    for (const double runFirst : {0.0, 1.5}) {  // While sprinting, then while cooling.
        for (const auto& cut : cuts) {
            // The last cut of the first round leaves the boss inactive, and it has to be active
            // again to sprint.
            boss.node().setActive(true);
            boss.GotoSprint(sprint);
            // Also proves that the cut before this one cleared the cooling, since a boss still
            // cooling could not start again.
            ASSERT_TRUE(boss.sprintIning);
            Scene::runFor(runFirst);
            cut();
            EXPECT_EQ(boss.moveSpeed, 9);
            EXPECT_FALSE(effect.activeSelf());
            EXPECT_FALSE(boss.sprintIning || boss.sprintCooling);
        }
    }
}

TEST_F(HarpoonTest, BothBossesOutOverThePartySeaAmongArmedFishStayWithinTheFramesBudget) {
    // Drawing needs a window context, so this comes before anything is built for the picture.
    GameWindow::requireContext();
    // The camera hangs 26 above the origin and looks straight down, as the bosses and bots are
    // placed around that point.
    Node& rig = Template::parse(R"(<Node name="Rig" at="0,26,0">
                                       <Node name="Camera" component="Camera" rotation="90,0,0" clear="#1d6fa8"
                                             haze="#1d6fa8" hazeRange="20,60"/>
                                   </Node>)")
                    .instantiate();
    Template::require("Scenery/Party").instantiate();
    bosses[0]->node().setPosition(Vec3(-5, 0, 4));
    bosses[1]->node().setPosition(Vec3(6, 0, -6));
    for (HornBossBase* boss : bosses) boss->SetBossMove(true);
    int id = 1;
    for (const Vec3 at : {Vec3(-8, 0, -9), Vec3(8, 0, 9), Vec3(2, 0, -2), Vec3(-2, 0, 12)}) {
        armedBot(id++).node().setPosition(at);
    }
    GameConfig::GameOngoing = false;  // Held still for the picture.
    Scene::runFor(0.1);
    // Saves the picture when a folder is given in the environment and otherwise just captures the
    // frame. A frame is drawn either way, so the renderer's figures can be checked without saving
    // anything.
    const auto shoot = [](const char* name) {
        if (const char* folder = std::getenv("GULPMAW_SHOTS")) {
            Renderer::screenshot(std::filesystem::path(folder) / name);
        } else {
            Renderer::capture();
        }
    };
    shoot("party-bosses-match-camera.png");
    EXPECT_LE(Renderer::stats().triangles, 20000u);
    EXPECT_LE(Renderer::stats().drawCalls, 100u);
    // A harpoon boss close up, its harpoon burning.
    rig.setPosition(bosses[0]->node().position() + Vec3(0, 7, 0));
    // The rig has moved to 7 above the first boss, and the scene runs on briefly before the second
    // picture.
    Scene::runFor(0.1);
    shoot("party-boss-close.png");
    EXPECT_LE(Renderer::stats().triangles, 20000u);
}

// A revived bot is placed ahead of the player, but a place too near a wall is swapped for the
// opposite wall. For a player at x 50 turned 90 degrees, ahead is towards the wall at 75, so the
// bot appears at x -75.
TEST_F(HarpoonTest, ABotComesBackAheadOfThePlayerAndAcrossTheArenaFromAWallItWouldLandBy) {
    GameConfig::boundaryLimitMinX = GameConfig::boundaryLimitMinZ = -75;
    GameConfig::boundaryLimitMaxX = GameConfig::boundaryLimitMaxZ = 75;
    struct Case {
        const char* what;
        Vec3 player;
        float yaw;
        float x;  // NaN: x is not moved.
        float z;
    };
    // NaN marks an axis that should stay as it was. It does not equal even itself, so the checks
    // below use isnan.
    const float free = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"ahead near the right wall", Vec3(50, 0, 0), 90, -75, free},
        {"ahead near the left wall", Vec3(-50, 0, 0), -90, 75, free},
        {"ahead near the far wall", Vec3(0, 0, 50), 0, free, -75},
        {"near two walls, one axis moves", Vec3(50, 0, 72), 90, -75, free},
    };
    PlayerBase& player = makePlayer();
    manager.MyControlPlayer = &player;
    for (const Case& c : cases) {
        player.node().setPosition(c.player);
        player.node().setRotation(glm::angleAxis(glm::radians(c.yaw), Vec3(0, 1, 0)));
        EnemyBase& bot = makeBot(2, Vec3(0));
        Harpoons::strike(makeBot(3, Vec3(0)), bot);
        // Just past the 1.7 s after which a bot revives, so it has had little time to swim away
        // from its landing place.
        Scene::runFor(1.75);
        ASSERT_FALSE(bot.isDeath) << c.what;
        const Vec3 at = bot.node().position();
        if (std::isnan(c.x)) {
            // Within 70 means at least 5 short of either side wall, so the bot was not sent to
            // one.
            EXPECT_LT(std::abs(at.x), 70) << c.what << ": x is not moved";
        } else {
            EXPECT_NEAR(at.x, c.x, 1) << c.what;  // It has swum a moment since.
        }
        if (std::isnan(c.z)) {
            // The swap would put z at -75. In the last case both walls are near, and this shows
            // that x moved while z did not.
            EXPECT_GT(at.z, -70) << c.what << ": z is not moved";
        } else {
            EXPECT_NEAR(at.z, c.z, 1) << c.what;
        }
    }
}

}  // namespace
