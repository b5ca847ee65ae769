/*
 * Drives the choose-fish window by calling its button handlers directly and reading currentFishId
 * back. Fish are granted with own before showChoose opens the window; negative ids are special
 * fish, lying to the left of fish 1. The arrows only move the window's own choice, and the
 * player's record changes when the choose button is pressed.
 */
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "ui/skins/SkinsFixture.h"

namespace {

using ChooseFishTest = SkinsFixture;

TEST_F(ChooseFishTest, TheLeftArrowGoesToTheFirstOwnedSpecialFishBelow) {
    own(-1);
    choose->showChoose(1);
    choose->btnCallBack_left();
    EXPECT_EQ(choose->currentFishId(), -1);
    choose->btnCallBack_left();  // nothing owned below -1
    EXPECT_EQ(choose->currentFishId(), -1);
}

TEST_F(ChooseFishTest, TheRightArrowFromTheLastSpecialFishFindsTheNextOwnedOrFishOne) {
    own(-4);
    own(-2);
    choose->showChoose(-4);
    EXPECT_FALSE(choose->node().child("Bg/BlackBg/LeftBtn").activeSelf());
    choose->btnCallBack_right();
    EXPECT_EQ(choose->currentFishId(), -2);
    // No owned fish lies between -2 and fish 1, so the search falls through to fish 1, which the
    // test never granted.
    choose->btnCallBack_right();
    EXPECT_EQ(choose->currentFishId(), 1);
}

TEST_F(ChooseFishTest, ALimitedTermFishIsSkippedToTheLeftWithoutTheSvipPerk) {
    own(-4);
    choose->showChoose(1);
    choose->btnCallBack_left();
    EXPECT_EQ(choose->currentFishId(), 1);
    // The perk is set while the window is open, so the press itself has to look it up; a value
    // kept from showChoose would leave fish 1 here.
    user.setIsBuySvip(true);
    choose->btnCallBack_left();
    EXPECT_EQ(choose->currentFishId(), -4);
}

TEST_F(ChooseFishTest, OrdinaryFishStepOnlyOntoOwnedOnesAndTheLastHidesTheRightArrow) {
    const int last = DataManage::count<DFish>();
    own(2);
    choose->showChoose(1);
    choose->btnCallBack_right();
    EXPECT_EQ(choose->currentFishId(), 2);
    choose->btnCallBack_right();  // fish 3 is not owned
    EXPECT_EQ(choose->currentFishId(), 2);
    own(last);
    choose->showChoose(last);
    EXPECT_FALSE(choose->node().child("Bg/BlackBg/RightBtn").activeSelf());
    choose->btnCallBack_right();
    EXPECT_EQ(choose->currentFishId(), last);
}

TEST_F(ChooseFishTest, AnUnknownFishLeavesTheWindowShut) {
    for (int fish : {999, -99}) {
        choose->showChoose(fish);
        EXPECT_FALSE(choose->IsShow()) << fish;
    }
}

TEST_F(ChooseFishTest, ChoosingMakesTheFishCurrentAndBackLeavesItAsItWas) {
    own(2);
    user.setCurrentRoleId(1);
    choose->showChoose(2);
    choose->btnCallBack_back();
    EXPECT_EQ(user.currentRoleId(), 1);
    EXPECT_FALSE(choose->IsShow());
    choose->showChoose(2);
    // The same fish is opened twice and left by each button, so currentRoleId can only have
    // changed through this one.
    choose->btnCallBack_choose();
    EXPECT_EQ(user.currentRoleId(), 2);
}

}  // namespace
