/*
 * Sets the player record and the game configuration by hand, then checks which lobby badges light
 * up. The badge functions are static and answer from the shared state as it is at the call, so a
 * test changes one value and simply asks again.
 */
#include <gmock/gmock.h>

#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"
#include "ui/lobby/LobbyBadges.h"

namespace {

class LobbyBadgesTest : public RulesProfile {
protected:
    LobbyBadgesTest() { load(); }

    void away(int seconds, int income) {
        user.setOfflineRevenueTime(seconds);
        GameConfig::allPerSecondIncome = BigInt(income);
    }
};

TEST_F(LobbyBadgesTest, TheGoldBadgeAndTheGoldButtonAskDifferentThings) {
    away(300, 0);
    EXPECT_FALSE(LobbyBadges::gold());
    EXPECT_TRUE(LobbyBadges::goldOpensOffline()) << "earning nothing, any absence opens the window";

    away(1200, 10);
    EXPECT_TRUE(LobbyBadges::gold());
    EXPECT_TRUE(LobbyBadges::goldOpensOffline());

    // With income, 300 s is too short for both questions while 1200 s was enough, so the limit
    // lies between the two.
    away(300, 10);
    EXPECT_FALSE(LobbyBadges::gold());
    EXPECT_FALSE(LobbyBadges::goldOpensOffline());

    away(1200, 10);
    // Absence and income are those that passed above, so the receive flag alone turns both answers
    // off.
    user.setReceiveOffLine(true);
    EXPECT_FALSE(LobbyBadges::gold());
    EXPECT_FALSE(LobbyBadges::goldOpensOffline());
}

TEST_F(LobbyBadgesTest, BadgesFollowTheRecord) {
    user.setADShopNum(1);
    user.setDailyFishStoreAdNumber(0);
    EXPECT_TRUE(LobbyBadges::gems());
    EXPECT_FALSE(LobbyBadges::fishStore());
    user.setADShopNum(0);
    user.setDailyFishStoreAdNumber(2);
    EXPECT_FALSE(LobbyBadges::gems());
    EXPECT_TRUE(LobbyBadges::fishStore());

    EXPECT_FALSE(LobbyBadges::survival()) << "survival is not open yet";
    user.setSegmentExp(1000);
    ASSERT_TRUE(user.alreadyLive());
    user.setDailyGotoLive(false);
    EXPECT_TRUE(LobbyBadges::survival());
    user.setDailyGotoLive(true);
    EXPECT_FALSE(LobbyBadges::survival()) << "played today";

    GameConfig::setUpdateStatus(1);
    EXPECT_TRUE(LobbyBadges::settings());
    // Status 1 lights the badge by itself; with 2 only an unclaimed head can light it.
    GameConfig::setUpdateStatus(2);
    EXPECT_EQ(LobbyBadges::settings(), MyGlobal::IsHaveUnclaimedHead());
}

TEST_F(LobbyBadgesTest, OnlyFramesTwoAndThreeHaveTheirOwnTint) {
    EXPECT_EQ(LobbyBadges::frameTint(1), 0);
    EXPECT_EQ(LobbyBadges::frameTint(2), 1);
    EXPECT_EQ(LobbyBadges::frameTint(3), 2);
    EXPECT_EQ(LobbyBadges::frameTint(5), 0);
}

}  // namespace
