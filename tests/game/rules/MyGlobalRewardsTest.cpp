/*
 * Checks how MyGlobal::getPropInfo turns a reward text such as "2:50" into ids and amounts, with a
 * comma read either as a range or as two numbers.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "game/rules/MyGlobal.h"

namespace {

using namespace testing;

TEST(MyGlobalRewardsTest, ARewardTextReadsAsIdsAndAmounts) {
    const struct {
        const char* text;
        bool pairs;
        // With pairs kept, the amounts can outnumber the ids: "23:5,2;2:7" gives two ids and three
        // amounts, so the two lists no longer match by index.
        PropInfo items;
    } cases[] = {
        {"2:50", false, {{2}, {50}}},
        {"1:10;2:30;26:5", false, {{1, 2, 26}, {10, 30, 5}}},
        {"0", false, {}},
        // A fish and its skin, or a fish and its effect, keep both numbers.
        {"23:5,2;2:7", true, {{23, 2}, {5, 2, 7}}},
    };
    for (const auto& c : cases) EXPECT_EQ(MyGlobal::getPropInfo(c.text, c.pairs), c.items) << c.text;
}

TEST(MyGlobalRewardsTest, AnAmountRangeIsDrawnWithBothEndsIncluded) {
    Random::seed(3);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        const PropInfo items = MyGlobal::getPropInfo("2:3,5");
        ASSERT_THAT(items.rewardIds, ElementsAre(2));
        ASSERT_EQ(items.rewardAmount.size(), 1u);
        drawn.insert(items.rewardAmount[0]);
    }
    // Equality rejects a number outside 3 to 5 as well as one that never came.
    EXPECT_THAT(drawn, ElementsAre(3, 4, 5));
}

}  // namespace
