/*
 * Checks how the profile folder is chosen from the environment and which window size texts are
 * accepted.
 */
#include "app/StartOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(StartOptions, TheProfileFollowsTheDataHomeOrElseTheHomeFolder) {
    // The final 1 overwrites a value already set, so the machine's own folders cannot leak in.
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultProfile(), "/data/gulpmaw");
    // A relative data home is to be ignored, as is an empty one.
    for (const char* ignored : {"relative/data", ""}) {
        setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(defaultProfile(), "/home/player/.local/share/gulpmaw") << ignored;
    }
    // Unset is a separate case from empty: getenv then gives null instead of an empty string.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultProfile(), "/home/player/.local/share/gulpmaw");
}

TEST(StartOptions, AWindowSizeIsTwoWholeNumbersNoSmallerThanTheSmallestWindow) {
    EXPECT_EQ(parseWindowSize("540x960"), glm::ivec2(540, 960));
    EXPECT_EQ(parseWindowSize("1920x1080"), glm::ivec2(1920, 1080));
    // Besides malformed texts, the list holds well-formed sizes out of range: 100x100 is too small
    // and 99999x960 too wide.
    for (const char* bad : {"", "540", "540x", "x960", "540x960x2", "54.5x960", "-540x960", "100x100", "99999x960"})
        EXPECT_EQ(parseWindowSize(bad), std::nullopt) << bad;
}

}  // namespace
