/*
 * Checks how the user record answers for fish and harpoons that may have no entry yet. Reads of a
 * missing fish give the values of a new one, while writes either drop their value or make the
 * entry, depending on the call and its last argument.
 */
#include <gmock/gmock.h>

#include "support/RulesProfile.h"

namespace {

using namespace testing;

class RosterTest : public RulesProfile {
protected:
    RosterTest() { load(); }
};

TEST_F(RosterTest, AMissingFishReadsAsNewAndOnlyTheWritesThatMayMakeItDo) {
    EXPECT_EQ(user.getFishLevel(9), 1);
    EXPECT_EQ(user.getFishRewardIsGet(9, 0), UDFish::NotReached);
    user.setFishExp(9, 5, 5);
    // With false as the last argument, a missing fish is not created and the skin is lost.
    user.setUseSkinIdToFish(9, 2, false);
    EXPECT_EQ(user.getFishLevel(9), 1);
    EXPECT_EQ(user.getUseSkinIdForFishId(9), 1);

    // Only a skin may come before its fish, which stays not owned.
    user.setUseSkinIdToFish(9, 3, true);
    EXPECT_FALSE(user.getFishIsUnlocking(9));
    EXPECT_EQ(user.getUseSkinIdForFishId(9), 3);
    EXPECT_TRUE(user.curFishIsHaveSomeSkin(9, 1));
    // The new entry holds skin 1 besides the skin 3 just given, which makes two.
    EXPECT_EQ(user.getFishHaveSkinNumber(9), 2);

    // Granted later, it is the same entry, now owned.
    user.addFishSpecialData(UserData::fishKey(9), 9, true);
    EXPECT_TRUE(user.getFishIsUnlocking(9));
    EXPECT_EQ(user.getUseSkinIdForFishId(9), 3);
}

TEST_F(RosterTest, LevelRewardsChangeOnePartAndAWornSkinOfNoneIsRepaired) {
    user.setFishRewardIsGet(1, 2, "0");
    EXPECT_EQ(user.getFishRewardIsGet(1, 2), UDFish::Claimable);
    EXPECT_EQ(user.getFishRewardIsGet(1, 1), UDFish::NotReached);
    EXPECT_TRUE(user.getFishRewardHaveNoGet(1));
    // The rewards have indexes 0 to 3, so 4 is out of range and reads as not reached.
    EXPECT_EQ(user.getFishRewardIsGet(1, 4), UDFish::NotReached);

    // Skin 0 does not exist, so the fish goes back to skin 1.
    user.setUseSkinIdToFish(1, 0, false);
    EXPECT_EQ(user.getUseSkinIdForFishId(1), 1);
    EXPECT_TRUE(user.curFishIsHaveSomeSkin(1, 1));
}

TEST_F(RosterTest, AStoredLevelRewardTextReadsNoFurtherThanTheFourRewards) {
    auto saved = savedYesterday("Long");
    // The fifth part is a 0, which would read as claimable if the reader went past the fourth.
    saved->uDFishs.find("Fish_1")->getRewardUnlock = "1#-1#-1#-1#0#1";
    store(*saved);
    load();
    EXPECT_EQ(user.getFishRewardIsGet(1, 0), UDFish::Claimed);
    for (const int index : {4, 5, -1}) EXPECT_EQ(user.getFishRewardIsGet(1, index), UDFish::NotReached) << index;
    EXPECT_FALSE(user.getFishRewardHaveNoGet(1));
}

TEST_F(RosterTest, AHarpoonIsMadeOnceAndOwnedWhenItsKindIsFree) {
    // The second argument matters while the entry is being made: 0 makes an owned harpoon and 1
    // one still to be unlocked.
    EXPECT_TRUE(user.getUDHornForId(4, 0).isHave);
    EXPECT_FALSE(user.getUDHornForId(5, 1).isHave);
    EXPECT_FALSE(user.getUDHornForId(5, 0).isHave) << "the entry made first stays";
    user.setUDHorn(5, true, 3, 2);
    EXPECT_EQ(user.getUDHornForId(5, 1).unlockNumber, 2);
}

}  // namespace
