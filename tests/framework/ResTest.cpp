/*
 * Pins icon paths on both sides of the known money ids: 10 and 13 have their own pictures, while
 * their neighbours 9 and 14 fall back to gold.
 */
#include "framework/resources/Res.h"

#include <gtest/gtest.h>

#include "engine/render/Picture.h"

namespace {

TEST(ResTest, IconsComeFromTheirOwnFoldersAndAnythingElseIsGold) {
    EXPECT_EQ(Res::getMoneyIcon(9)->path, "Money/p_gold");
    EXPECT_EQ(Res::getMoneyIcon(14)->path, "Money/p_gold");
    EXPECT_EQ(Res::getMoneyIcon(10)->path, "Money/p_gem");
    EXPECT_EQ(Res::getMoneyIcon(13)->path, "Money/p_zz");
    EXPECT_EQ(Res::getHeadInfoIcon(1001, true)->path, "HeadInfo/RealPerson/1001");
    EXPECT_EQ(Res::headInfoIconPath(3, false), "HeadInfo/3");
    EXPECT_EQ(Res::GetPartyPropIcon(1)->path, "Item/1");
    // An unknown country has no fallback picture and gives null.
    EXPECT_EQ(Res::getCountryIcon(-1), nullptr);
}

}  // namespace
