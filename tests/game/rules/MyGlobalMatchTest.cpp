/*
 * Checks the two things that MyGlobal::OnPreLoadEnmeys prepares for a match: the rival fish in
 * matchingRoleIds and the player's own frames in UnlockedHeadFrames. Rivals may be drawn at
 * random, so the tests gather them over many preparations and compare the whole range.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "framework/data/rows/DRole.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class MyGlobalMatchTest : public RulesProfile {
protected:
    static constexpr int fishes = 20;

    MyGlobalMatchTest() {
        std::vector<DRole> roles(fishes);
        for (int id = 1; id <= fishes; ++id) roles[id - 1].id = id;
        DataManage::Instance().cacheTable("DRole", roles);
        load();
        // A fixed seed makes the draws repeat from run to run.
        Random::seed(7);
    }

    /// Every rival fish that some of a good many preparations picked.
    static std::set<int> rivalsOfManyMatches() {
        std::set<int> seen;
        // One match shows only some of the possible rivals. Sixty must be enough for each fish in
        // the range to turn up, because the cases compare the sets for equality.
        for (int match = 0; match < 60; ++match) {
            MyGlobal::OnPreLoadEnmeys();
            seen.insert(GameConfig::matchingRoleIds.begin(), GameConfig::matchingRoleIds.end());
        }
        return seen;
    }
    static std::set<int> fishFrom(int low, int high) {
        std::set<int> ids;
        for (int id = low; id <= high; ++id) ids.insert(id);
        return ids;
    }
};

TEST_F(MyGlobalMatchTest, RivalsAreTheFirstTenFishAtFirstAndThenNearThePlayersHighest) {
    // In the first game the highest fish and the harpoons change nothing. Later the rivals lie
    // within two of the highest: 10 gives 8 to 12, while 1 and 20 are cut off at the ends of the
    // table. Harpoons widen this to 1 to 19.
    const struct {
        int gamesStarted;
        int highestFish;
        bool harpoons;
        std::set<int> rivals;
    } cases[] = {
        {1, 15, false, fishFrom(2, 10)},
        {1, 15, true, fishFrom(2, 10)},
        {2, 10, false, fishFrom(8, 12)},
        {2, 1, false, fishFrom(1, 3)},
        {2, fishes, false, fishFrom(fishes - 2, fishes)},
        {2, 10, true, fishFrom(1, fishes - 1)},
    };
    for (const auto& c : cases) {
        user.setPlayGameNumber(c.gamesStarted);
        user.setCurremtMaxRoleId(c.highestFish);
        GameConfig::isPartyHarpoonsModel = c.harpoons;
        EXPECT_EQ(rivalsOfManyMatches(), c.rivals)
            << "game " << c.gamesStarted << ", highest fish " << c.highestFish << ", harpoons " << c.harpoons;
    }
    user.setPlayGameNumber(1);
    // Exactly nine entries after all the matches above show that the list is rebuilt on each call,
    // not added to.
    MyGlobal::OnPreLoadEnmeys();
    EXPECT_THAT(GameConfig::matchingRoleIds, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10)) << "in this order";
}

TEST_F(MyGlobalMatchTest, TheFramesThePlayerOwnsAreGatheredOnce) {
    user.SetUdHeadFrame(3, true, 0, true);
    MyGlobal::OnPreLoadEnmeys();
    MyGlobal::OnPreLoadEnmeys();
    EXPECT_EQ(std::ranges::count(GameConfig::UnlockedHeadFrames, 3), 1);
    EXPECT_THAT(GameConfig::UnlockedHeadFrames, Not(Contains(2)));
}

}  // namespace
