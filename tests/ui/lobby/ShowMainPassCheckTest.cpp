/*
 * Checks two static lookups: the picture name for a season and track, empty where none exists, and
 * the share of the bar to fill.
 */
#include <gmock/gmock.h>

#include "ui/lobby/ShowMainPassCheck.h"

namespace {

TEST(ShowMainPassCheck, EachSeasonAndTrackHasItsNameAndNothingElseHasOne) {
    EXPECT_EQ(ShowMainPassCheck::trackName(1, 1), "ui_battlepass_17");
    EXPECT_EQ(ShowMainPassCheck::trackName(2, 1), "ui_battlepass_64");
    EXPECT_EQ(ShowMainPassCheck::trackName(2, 2), "ui_battlepass_63");
    EXPECT_EQ(ShowMainPassCheck::trackName(4, 3), "ui_battlepass_101");
    EXPECT_EQ(ShowMainPassCheck::trackName(5, 1), "");
    EXPECT_EQ(ShowMainPassCheck::trackName(1, 0), "");
}

TEST(ShowMainPassCheck, TheBarFillsWithExperienceAndIsFullFromTheLastLevel) {
    // Level 49 takes 50 experience, so 25 fills half; from level 50 the bar is full even with 0.
    EXPECT_FLOAT_EQ(ShowMainPassCheck::barFill(49, 25), 0.5f);
    EXPECT_FLOAT_EQ(ShowMainPassCheck::barFill(50, 0), 1);
}

}  // namespace
