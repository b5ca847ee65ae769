/*
 * Tests the role manager's hold on a match: ranking, endings, revives, bot difficulty, drops and
 * the extra fish. Deaths are reported to the manager, which sets OnGameOver at once and opens the
 * result after a delay, so the tests run the scene for 2 s before they read the recorded screens.
 * The manager is a single shared instance, so each fixture refills the lists and counters its
 * tests rely on. The second fixture instead runs the manager's own init and ends each battle
 * through the game-over event.
 */
#include <gmock/gmock.h>

#include <array>

#include "battle/BattleProfile.h"
#include "battle/arena/Boss.h"
#include "battle/arena/DiamondFish.h"
#include "battle/roles/ArenaContacts.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/events/GameEvents.h"

namespace {

using namespace testing;

class RoleManageTest : public BattleProfile {
protected:
    RoleManageTest() : manager(*RoleManage::Instance()), player(makePlayer()) {
        manager.MyControlPlayer = &player;
        // The player is listed among the ranked roles but not among the bots, whereas each bot
        // below goes into both lists.
        manager.RoleControls = {&player};
        for (int id = 1; id <= 3; ++id) {
            EnemyBase& bot = makeBot(id, Vec3(10.f * id, 0, 0));
            manager.AllAiRoles.push_back(&bot);
            manager.RoleControls.push_back(&bot);
        }
        manager.enenmyNumbers = 3;
        // Three reported deaths now bring the count up to enenmyNumbers. The manager outlives a
        // test, so an old count would end the match too early.
        manager.deathEnemysCount = 0;
    }

    // Only reports the deaths; the bots keep their life and their places in both lists, so the
    // same three can be reported again.
    void killEveryBot() {
        for (EnemyBase* bot : manager.AllAiRoles) manager.OnRoleBeKilled(bot, false);
    }

    RoleManage& manager;
    PlayerBase& player;
};

TEST_F(RoleManageTest, TheRankingKeepsTheScoreOrderAmongEqualLives) {
    // Enough roles that an unstable sort would scramble them.
    for (int id = 4; id <= 24; ++id) manager.RoleControls.push_back(&makeBot(id, Vec3(0)));
    std::vector<int> scores;
    for (std::size_t i = 0; i < manager.RoleControls.size(); ++i) {
        // 7 and 25 share no factor, so the 25 roles get each score from 1 to 25 once, in mixed
        // order. The player is at index 0 and gets 1.
        scores.push_back(static_cast<int>((i * 7) % 25) + 1);
        manager.RoleControls[i]->setVolume(scores.back());
        // Equal lives leave the score as the only thing that can order the roles.
        manager.RoleControls[i]->setLife(1);
    }
    std::ranges::sort(scores, std::greater<>());
    std::vector<int> order;
    for (RoleControl* role : manager.refreshRanking(false)) order.push_back(role->volume());
    EXPECT_EQ(order, scores);
    EXPECT_EQ(manager.getPlayerRank(false), 25) << "the player scored 1, the least";

    RoleControl* top = manager.refreshRanking(false).front();
    top->setLife(0);  // The top scorer dies: by life it falls behind the living.
    EXPECT_EQ(manager.refreshRanking(false).back(), top);
}

TEST_F(RoleManageTest, OnlyTheFirstEndingOfAMatchOpensAResult) {
    player.setLife(0);
    manager.OnPlayerDie(false);
    EXPECT_TRUE(GameConfig::OnGameOver);
    // OnGameOver is already set, so neither this second ending nor the bots' deaths may add a
    // screen to the first result.
    manager.OnPlayerDie(true);
    killEveryBot();
    Scene::runFor(2);
    EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "settlement 2 4 0"));
}

TEST_F(RoleManageTest, KillingEveryBotEndsABattleEarlyOnlyWithinItsWindow) {
    // One second past the limit, so three deaths alone do not end the battle.
    GameConfig::battleThisGameTime = 86;
    killEveryBot();
    Scene::runFor(2);
    EXPECT_FALSE(GameConfig::OnGameOver) << "past 85 s the clock decides";
    EXPECT_THAT(screens.take(), IsEmpty());

    // The first round has already counted three deaths; the second must start from zero to reach
    // the limit again.
    manager.deathEnemysCount = 0;
    GameConfig::battleThisGameTime = 90;
    // The 20 recovered seconds count against the clock: 90 now lies inside the window, though 86
    // without them did not.
    GameConfig::recoveryTime = 20;  // Two clocks.
    killEveryBot();
    EXPECT_TRUE(GameConfig::OnGameOver);
    Scene::runFor(2);
    EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "settlement 1 1 0"));
}

TEST_F(RoleManageTest, TheLastPartyBotsDeathDecidesTheEndAndOutranksALaterDeath) {
    GameConfig::gameType = MatchType::Party;
    killEveryBot();
    EXPECT_TRUE(GameConfig::OnGameOver);
    // The end was decided by the last bot, so this death changes nothing and only the party result
    // opens.
    manager.OnPlayerDie(false);
    Scene::runFor(2);
    EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "party result"));
}

TEST_F(RoleManageTest, APartyDeathOffersTheVideoThenTheGemsThenEndsTheMatchAndNoOfferOnceTheMatchIsOver) {
    GameConfig::gameType = MatchType::Party;
    GameConfig::partyReviveNumber = 2;
    // Kills the fish, waits out the delay before the offer, then undoes the death by hand so that
    // it can die again. What it returns is the screens opened by that one death.
    const auto dieAndRise = [this] {
        player.HarpoonsDemage(nullptr);
        Scene::runFor(2);
        player.isDeath = false;
        player.setLife(1);
        player.node().setActive(true);
        return screens.take();
    };
    // Each death spends one revive before the offer shows the rest: 2 becomes 1, then 0. The third
    // finds none left and ends the match.
    EXPECT_THAT(dieAndRise(), ElementsAre("party revive 1"));
    EXPECT_THAT(dieAndRise(), ElementsAre("party revive 0"));
    EXPECT_FALSE(GameConfig::OnGameOver);
    EXPECT_THAT(dieAndRise(), ElementsAre("battle mode false", "party result"));
    EXPECT_TRUE(GameConfig::OnGameOver);

    // The clock runs out while the fish is dying: the revive it had left is used up, and nothing is offered.
    GameConfig::OnGameOver = false;
    GameConfig::GameOngoing = true;
    GameConfig::partyReviveNumber = 2;
    player.HarpoonsDemage(nullptr);
    // The match must stop after the death but before the delayed offer is due; stopped earlier,
    // the case would no longer be a death during play.
    GameConfig::GameOngoing = false;
    Scene::runFor(2);
    EXPECT_THAT(screens.take(), IsEmpty());
    EXPECT_EQ(GameConfig::partyReviveNumber, 1);
}

TEST_F(RoleManageTest, ACarnivalEndsWithOneBotLeft) {
    GameConfig::isBossMode = true;
    // One death of three leaves two rivals and the match goes on; the second leaves one and ends
    // it.
    manager.OnRoleBeKilled(manager.AllAiRoles[0], false);
    EXPECT_FALSE(GameConfig::OnGameOver);
    manager.OnRoleBeKilled(manager.AllAiRoles[1], false);
    EXPECT_TRUE(GameConfig::OnGameOver);
    EXPECT_EQ(manager.getPlayerRank(true), 8) << "the boss is not ranked";
}

TEST_F(RoleManageTest, TheDifficultyFollowsTheCountersThenTheSegmentList) {
    GameConfig::easyAiBar = 0;
    GameConfig::aiHardBar = 0;
    // The index counts from zero, so 1 picks the second entry. Both counters are 0, which leaves
    // the choice to the list.
    EXPECT_EQ(manager.getDifficultyId(1, "12,13,14"), 13);
    EXPECT_EQ(manager.getDifficultyId(7, "12,13,14"), 12) << "beyond the list, its first entry";
    GameConfig::easyAiBar = 2;
    // With easyAiBar set, the list's 12 is ignored and the id is drawn from 1 to 9; the repeats
    // give a stray value a chance to show.
    for (int i = 0; i < 20; ++i) EXPECT_THAT(manager.getDifficultyId(0, "12"), AllOf(Ge(1), Le(9)));
    // The test leaves easyAiBar as it is, and aiHardBar takes precedence over it.
    GameConfig::aiHardBar = 100;
    GameConfig::aiHardIndex = 2;
    for (int i = 0; i < 20; ++i) EXPECT_THAT(manager.getDifficultyId(0, "12"), AllOf(Ge(69), Le(78)));
}

TEST_F(RoleManageTest, EachBirthPointServesOneDropAMatch) {
    manager.birthPoints = {Vec3(5, 0, 0), Vec3(25, 0, 0), Vec3(0, 0, 30), Vec3(50, 0, 0)};
    // The points at 5 and 50 are passed over. They are all that remains for the third call, which
    // falls back on a drawn point with x from 20 to 39 and z at 0.
    EXPECT_EQ(manager.getDropPosition(), Vec3(25, 0, 0));
    EXPECT_EQ(manager.getDropPosition(), Vec3(0, 0, 30));
    const Vec3 fallback = manager.getDropPosition();
    EXPECT_THAT(fallback.x, AllOf(Ge(20), Le(39)));
    EXPECT_EQ(fallback.z, 0);
}

TEST_F(RoleManageTest, MeatDropsLetTheBotsSeeEachChunkOnceUntilTheMatchEnds) {
    Node& drop = Node::create("Food");
    for (int i = 0; i < 3; ++i) Node::create("Chunk", &drop);
    std::vector<std::string> asked;
    ArenaContacts::makeFood = [&](const std::string& key, int blood) -> Node* {
        asked.push_back(fmt::format("{} {}", key, blood));
        // The same node comes back for both drops, so its three chunks are offered to the manager
        // twice and must still be listed only once.
        return &drop;
    };
    int parked = 0;
    ArenaContacts::park = [&parked](Node&) { ++parked; };
    manager.createFood(Vec3(1, 0, 2), 2);
    manager.createFood(Vec3(1, 0, 2), 2);  // The pool hands the same drop back.
    EXPECT_THAT(asked, ElementsAre("Food 2", "Food 2"));
    EXPECT_THAT(manager.allMeats, SizeIs(3));
    EXPECT_EQ(drop.position(), Vec3(1, 0, 2));

    manager.onGameOver();
    EXPECT_THAT(manager.allMeats, IsEmpty());
    EXPECT_THAT(manager.allFoods, IsEmpty());
    EXPECT_GT(parked, 0) << "the drops go back to their pool";
    // These hooks are static and their lambdas refer to locals of this test, so they have to be
    // emptied before it returns.
    ArenaContacts::makeFood = {};
    ArenaContacts::park = {};
}

/// The role manager setting up battles with the player's fish and no rivals, the carnival open (star 2).
class BattleExtrasTest : public BattleProfile {
protected:
    BattleExtrasTest() {
        roles.birthPoints = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
        roles.MyControlPlayer = &player;
        // Without bots in the list, init has only the player's fish to set up.
        roles.AllAiRoles.clear();
        for (std::size_t i = 0; i < names.size(); ++i) names[i].id = static_cast<int>(i) + 1;
        user.setSegmentExp(250);
    }
    // The list holds pointers into this fixture's names, which must not stay there once the
    // fixture is gone.
    ~BattleExtrasTest() override { GameConfig::dCountryNames.clear(); }

    /// Sets a battle up as the battle screen does, and says whether the roaming boss came.
    bool setUp() {
        // The loading screen draws fresh names before every match.
        GameConfig::dCountryNames.clear();
        for (const DCountryName& name : names) GameConfig::dCountryNames.push_back(&name);
        roles.init();
        // Before the first boss is made the handle is empty, so it is tested before the node is
        // asked.
        return roles.gameBoss && roles.gameBoss->activeSelf();
    }

    RoleManage& roles = *RoleManage::Instance();
    PlayerBase& player = makePlayer();
    std::array<DCountryName, 9> names{};
};

TEST_F(BattleExtrasTest, TheFirstThreeBattlesOfARunGetTheBossPatrollingAndLaterOnesAboutHalf) {
    for (int battle = 1; battle <= 3; ++battle) {
        ASSERT_TRUE(setUp()) << battle;
        EXPECT_TRUE(roles.thisGameHaveBoss);
        Boss& boss = roles.gameBoss->get<Boss>();
        EXPECT_TRUE(boss.isCanMove());
        EXPECT_THAT(roles.birthPoints, Contains(boss.node().position()));
        EXPECT_EQ(roles.getBossTransform(), &boss.node()) << "the rivals keep away from it";
        ASSERT_TRUE(roles.diamondFish);
        EXPECT_FALSE(roles.diamondFish->activeSelf()) << "the gem fish waits for its prop";
        // Ending the battle hides the boss but keeps its node for the next set-up.
        GameEvents::OnGameOver.raise();
        EXPECT_FALSE(boss.node().activeSelf());
    }
    const Node* madeOnce = roles.gameBoss.get();
    int came = 0;
    constexpr int later = 40;
    for (int battle = 0; battle < later; ++battle) {
        came += setUp() ? 1 : 0;
        EXPECT_FALSE(roles.thisGameHaveBoss) << "a drawn boss is not one the rivals avoid";
        GameEvents::OnGameOver.raise();
    }
    // Of 40 battles, more than 8 and fewer than 32 must bring the boss. The wide margin around 20
    // keeps a fair draw from failing by chance.
    EXPECT_THAT(came, AllOf(Gt(later / 5), Lt(later * 4 / 5)));
    EXPECT_EQ(roles.gameBoss.get(), madeOnce) << "one boss serves the whole run";
}

TEST_F(BattleExtrasTest, NoBossComesBeforeTheCarnivalOpensInTheFirstMatchOrInACarnival) {
    struct Case {
        int segmentExp;
        int gamesPlayed;
        bool carnival;
    };
    // Each case breaks one condition only: the segment experience is too low, it is the first
    // match, or it is a carnival.
    for (const Case c : {Case{0, 5, false}, Case{250, 1, false}, Case{250, 5, true}}) {
        user.setSegmentExp(c.segmentExp);
        user.setPlayGameNumber(c.gamesPlayed);
        GameConfig::isBossMode = c.carnival;
        EXPECT_FALSE(setUp()) << c.segmentExp << " " << c.gamesPlayed << " " << c.carnival;
        // Checked after every case, since a refused boss must leave all three sure ones for later
        // battles.
        EXPECT_EQ(roles.inevitableBoss, 3) << "nor does it use up a sure one";
        GameEvents::OnGameOver.raise();
    }
}

TEST_F(BattleExtrasTest, TheGemFishPropSetsTheGemFishOffTowardsThePlayerInBattlesOnlyAndTheEndHidesIt) {
    setUp();
    ASSERT_TRUE(roles.diamondFish);
    player.node().setPosition(Vec3(0));

    GameConfig::gameType = MatchType::Survival;
    // Outside a battle the prop leaves the gem fish hidden.
    roles.addPropInSecne(RoleManage::GemFishProp, Vec3(0));
    EXPECT_FALSE(roles.diamondFish->activeSelf());

    GameConfig::gameType = MatchType::Battle;
    roles.addPropInSecne(RoleManage::GemFishProp, Vec3(0));
    ASSERT_TRUE(roles.diamondFish->activeSelf());
    const Vec3 start = roles.diamondFish->position();
    // The player is at the origin, so this length is the distance to it and -start points at it.
    // The 0.99 below lets the fish look about 8 degrees past the player.
    EXPECT_GT(glm::length(start), 19.f);
    // It faces the player from wherever it starts.
    EXPECT_GT(glm::dot(roles.diamondFish->forward(), glm::normalize(-start)), 0.99f);
    GameEvents::OnGameOver.raise();
    EXPECT_FALSE(roles.diamondFish->activeSelf());
}

}  // namespace
