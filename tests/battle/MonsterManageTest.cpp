/*
 * Checks the prey spawner of a match against rows the fixture caches: the starting list, the timed
 * refills, the kinds, eating, patrol points, what bots see and the end of a match. The fixture
 * sets GameConfig up as a running battle; a survival test changes gameType before it calls
 * initMonsters, which starts the spawning. Scene::runFor then moves the clock and the tests
 * compare the spawner's list before and after. The spawner is a singleton and GameConfig is
 * global, so a test depends on state that the fixture sets but does not own.
 */
#include "battle/arena/MonsterManage.h"

#include <gmock/gmock.h>

#include <set>

#include "battle/arena/Monster.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DFood.h"
#include "framework/data/rows/DTalent.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "support/RecordProfile.h"

namespace {

using namespace testing;

/// Four prey kinds that swim at 5 a second, a battle and a survival row of 30 prey refilled by 3 every 5 s, and a
/// refill talent worth half a second.
class MonsterManageTest : public RecordProfile {
protected:
    // Row 1 lists 20 prey and row 2 lists 25. A survival match starts with the first sum and a
    // battle with the second, so the starting count tells which row was taken. LiveBlood differs
    // from blood so that a mix-up of the two columns would show.
    MonsterManageTest() {
        std::vector<DFood> foods(4);
        for (int i = 0; i < 4; ++i) {
            foods[i].id = i + 1;
            foods[i].speed = 5;
            foods[i].exp = 10;
            foods[i].blood = 3;
            foods[i].LiveBlood = 7;
        }
        DataManage::Instance().cacheTable("DFood", foods);
        std::vector<DScenefood> rows(2);
        for (int i = 0; i < 2; ++i) {
            rows[i].id = i + 1;
            rows[i].number = 30;
            rows[i].time = "5:3";
        }
        rows[0].foodnumber = "1:5,2:5,3:5,4:5";
        rows[1].foodnumber = "1:10,2:5,3:5,4:5";
        DataManage::Instance().cacheTable("DScenefood", rows);
        DTalent quickerRefills;
        quickerRefills.id = MonsterManage::TalentRefill;
        quickerRefills.initialValue = 50;
        DataManage::Instance().cacheTable("DTalent", std::vector{quickerRefills});
        user.Init();
        for (int i = 0; i < 12; ++i) points.push_back(Vec3(-30 + 5 * i, 0, 20 + (i % 3) * 7));
        GameConfig::gameType = MatchType::Battle;
        GameConfig::GameOngoing = true;
    }

    int count() const { return static_cast<int>(spawner.monsters().size()); }

    /// Eats the first `n` prey at once, as mouths would.
    void eat(int n) {
        // Being caught does not shorten the list at once, so the index stays right through the
        // loop. The short run afterwards lets the caught prey leave it. `n` must not exceed
        // count().
        for (int i = 0; i < n; ++i) {
            spawner.monsters()[i]->node().setPosition(mouth.position());
            spawner.monsters()[i]->takeDamage(mouth, false);
        }
        Scene::runFor(0.02);
    }

    // Member initialisers run before the constructor's body, so the spawner is fetched before the
    // tables are cached.
    MonsterManage& spawner = *MonsterManage::Instance();
    std::vector<Vec3> points;
    Node& mouth = Node::create("Mouth");
};

// Refills fall at 4.5, 9 and 13.5 s, and each check lies 0.1 s to one side of one. The list goes
// 25, 28, 30: the ceiling cuts the second refill from 3 prey to 2.
TEST_F(MonsterManageTest, ABattleStartsWithItsListAndRefillsUpToTheCeilingByTheRefillPeriod) {
    spawner.initMonsters(points);
    EXPECT_EQ(count(), 25);
    EXPECT_EQ(spawner.refreshMonsterTime(), 4.5f);

    Scene::runFor(4.4);
    EXPECT_EQ(count(), 25);
    Scene::runFor(0.2);
    EXPECT_EQ(count(), 28);
    Scene::runFor(4.5);
    EXPECT_EQ(count(), 30);
    Scene::runFor(4.5);
    EXPECT_EQ(count(), 30);
}

// Here a refill is not cut to fit. The list goes 20, 23, 26, 29 and then stays, since 29 + 3 would
// pass 30.
TEST_F(MonsterManageTest, ASurvivalRefillComesWholeAndOnlyBelowTheCeilingLessTheRefill) {
    GameConfig::gameType = MatchType::Survival;
    spawner.initMonsters(points);
    EXPECT_EQ(count(), 20);
    Scene::runFor(4.6);
    EXPECT_EQ(count(), 23);
    Scene::runFor(4.5 * 3);
    EXPECT_EQ(count(), 29);
    Scene::runFor(4.5 * 2);
    EXPECT_EQ(count(), 29);
}

// Forty refills of three make 120 prey, enough for kind 4 to turn up if a refill could make it.
// Each batch is eaten before the next, so the ceiling never holds a refill back.
TEST_F(MonsterManageTest, RefillsNeverMakeTheLastListedKind) {
    GameConfig::gameType = MatchType::Survival;
    spawner.initMonsters(points);
    eat(20);
    ASSERT_EQ(count(), 0);
    std::set<int> kinds;
    for (int refill = 0; refill < 40; ++refill) {
        Scene::runFor(4.5);
        for (const Handle<Monster>& monster : spawner.monsters()) kinds.insert(monster->monsterId);
        eat(count());
    }
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3));
}

TEST_F(MonsterManageTest, PreyCaughtTogetherAllLeaveTheListWhichKeepsItsOrder) {
    spawner.initMonsters(points);
    std::vector<Monster*> order;
    for (const Handle<Monster>& monster : spawner.monsters()) order.push_back(monster.get());
    // Every second prey is caught in the same step; the walk must still move the others and drop exactly these.
    for (size_t i = 0; i < order.size(); i += 2) {
        order[i]->node().setPosition(mouth.position());
        order[i]->takeDamage(mouth, false);
    }
    Scene::runFor(0.02);
    std::vector<Monster*> expected;
    for (size_t i = 1; i < order.size(); i += 2) expected.push_back(order[i]);
    std::vector<Monster*> left;
    for (const Handle<Monster>& monster : spawner.monsters()) left.push_back(monster.get());
    EXPECT_EQ(left, expected);
    EXPECT_FALSE(order[0]->node().active());
}

// The tip's 3 is the row's blood. The player's prey is followed for 3 s after the catch, so that a
// second count coming late would be seen too.
TEST_F(MonsterManageTest, ABotsMealCountsNothingForThePlayerAndThePlayersCountsOnce) {
    spawner.initMonsters(points);
    int volumeChanges = 0;
    std::vector<std::string> tips;
    GameEvents::OnSomeActorVolumeChange.subscribe(&mouth, [&](bool) { ++volumeChanges; });
    GameEvents::OnPlayerBattleTips.subscribe(&mouth, [&](Vec3, int, const std::string& text) { tips.push_back(text); });
    GameConfig::thisGameEatFoodNumber = 0;
    Monster& byBot = *spawner.monsters()[0];
    Monster& byPlayer = *spawner.monsters()[1];
    mouth.setPosition(byBot.node().position() + Vec3(3, 0, 0));
    byBot.takeDamage(mouth, false);
    Scene::runFor(0.5);
    EXPECT_FALSE(byBot.node().active());
    EXPECT_EQ(GameConfig::thisGameEatFoodNumber, 0);

    byPlayer.takeDamage(mouth, true);
    Scene::runFor(3);
    EXPECT_EQ(GameConfig::thisGameEatFoodNumber, 1);
    EXPECT_EQ(volumeChanges, 1);
    EXPECT_THAT(tips, ElementsAre("3"));
}

// initMonsters shuffles the vector it is given in place, so each run gets its own copy of the
// points. The match is ended between the runs, and the same seed must then give the same order.
TEST_F(MonsterManageTest, PreyPatrolDifferentRoundsFromTheSharedPointsAndTheShuffleFollowsTheSeed) {
    Random::seed(5);
    std::vector<Vec3> first = points;
    spawner.initMonsters(first);
    std::set<std::pair<float, float>> starts;
    for (const Handle<Monster>& monster : spawner.monsters()) {
        starts.insert({monster->node().position().x, monster->node().position().z});
    }
    EXPECT_GT(starts.size(), 5u);
    EXPECT_NE(first, points);
    EXPECT_THAT(first, UnorderedElementsAreArray(points));

    GameEvents::OnGameOver.raise();
    Random::seed(5);
    std::vector<Vec3> second = points;
    spawner.initMonsters(second);
    EXPECT_EQ(second, first);
}

// The bot is put right on a prey both times, so distance cannot explain the null: with 25 in the
// list it finds one, with 9 it finds none.
TEST_F(MonsterManageTest, BotsSeePreyOnlyWhenMoreThanNineSwimAndTheMatchEndParksThemAll) {
    spawner.initMonsters(points);
    Node& bot = Node::create("Bot");
    bot.setPosition(spawner.monsters()[0]->node().position());
    EXPECT_NE(spawner.getLatelyMonster(bot), nullptr);
    eat(count() - 9);
    ASSERT_EQ(count(), 9);
    bot.setPosition(spawner.monsters()[0]->node().position());
    EXPECT_EQ(spawner.getLatelyMonster(bot), nullptr);

    // A copy of the handle, because the match end empties the list the original sits in. The 6 s
    // run covers a whole refill period, so it also shows that spawning has stopped.
    const Handle<Monster> one = spawner.monsters()[0];
    GameEvents::OnGameOver.raise();
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(one->node().active());
    Scene::runFor(6);
    EXPECT_EQ(count(), 0);
}

}  // namespace
