#include <gmock/gmock.h>

#include "app/AppGameLink.h"
#include "engine/canvas/Button.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "services/GameLink.h"
#include "ui/collection/BoardFixture.h"
#include "ui/popups/UIFreeUpgrade.h"

namespace {

using testing::ElementsAre;

/// A record of fish 9 and gold for fish 3 at most, six below the record: the level the upgrade offer comes for.
class FreeUpgradeOfferTest : public BoardFixture {
protected:
    FreeUpgradeOfferTest() {
        user.setCurremtMaxRoleId(9);
        user.setIsBuySvip(true);  // spared the video
        user.setMoney(BigInt(3500.0));
        board->initCompose();
        board->drawPercent = [] { return 25; };
        GameLink::install(&link);
    }
    ~FreeUpgradeOfferTest() override { GameLink::install(nullptr); }

    /// Buys, checks that the fish waits for the answer, and answers twice with the button.
    void buyAndAnswer(const char* button) {
        const int offers = user.dailyFreeUpgradeNumber();
        board->buyFish();
        ASSERT_TRUE(offer.IsShow());
        EXPECT_THAT(nests(1), ElementsAre(0));
        EXPECT_EQ(user.dailyFreeUpgradeNumber(), offers - 1);
        offer.child<Button>(button).onClick.raise();
        offer.child<Button>(button).onClick.raise();
        EXPECT_FALSE(offer.IsShow());
    }

    /// Fish from the store, one at a time while the board says it has room, as the store asks it; says how many.
    static int fillFromStore(int fishId) {
        int added = 0;
        for (GameEvents::OnSendHaveNest.raise(); GameConfig::isHaveMoreNest; GameEvents::OnSendHaveNest.raise()) {
            GameEvents::OnAddFishForStore.raise(fishId);
            ++added;
        }
        return added;
    }

    static constexpr int nestRecords = 12;
    AppGameLink link;

    UIFreeUpgrade& offer = *WindowManage::Instance().getWindow<UIFreeUpgrade>();
};

TEST_F(FreeUpgradeOfferTest, SkippedTheBoughtFishLandsAsItWas) {
    buyAndAnswer("Window/Btns/SkipBtn");
    EXPECT_THAT(nests(2), ElementsAre(3, 0));
}

TEST_F(FreeUpgradeOfferTest, TakenTheBoughtFishLandsThreeLevelsUp) {
    buyAndAnswer("Window/Btns/ContinueBtn");
    EXPECT_THAT(nests(2), ElementsAre(6, 0));
}

TEST_F(FreeUpgradeOfferTest, ItComesOnlyOnItsDraw) {
    board->drawPercent = [] { return 26; };
    board->buyFish();
    EXPECT_FALSE(offer.IsShow());
    EXPECT_THAT(nests(1), ElementsAre(3));
}

TEST_F(FreeUpgradeOfferTest, ItComesOnlyWhileOffersAreLeftToday) {
    user.setDailyFreeUpgradeNumber(0);
    board->buyFish();
    EXPECT_FALSE(offer.IsShow());
    EXPECT_THAT(nests(1), ElementsAre(3));
}

TEST_F(FreeUpgradeOfferTest, TheBoughtFishKeepsItsSlotWhileStoreFishFillTheBoardBehindTheOffer) {
    board->buyFish();
    ASSERT_TRUE(offer.IsShow());
    const int others = fillFromStore(2);
    ASSERT_GT(others, 0);
    GameEvents::OnAddFishForStore.raise(2);  // one more, should the store not have asked
    EXPECT_EQ(nests(1), std::vector{0}) << "the bought fish's slot stays kept";
    offer.child<Button>("Window/Btns/SkipBtn").onClick.raise();
    EXPECT_EQ(nests(1), std::vector{3});
    EXPECT_EQ(std::ranges::count(nests(nestRecords), 2), others) << "no store fish doubled or put over another";
}

TEST_F(FreeUpgradeOfferTest, ABoughtFishWithNowhereLeftToGoGivesItsPriceBack) {
    // A rebuild of the board while the offer waits forgets the kept slot, and the store then fills the board.
    const BigInt before = user.money();
    board->buyFish();
    ASSERT_TRUE(offer.IsShow());
    ASSERT_LT(user.money(), before);
    board->initCompose();
    const int filled = fillFromStore(1);
    offer.child<Button>("Window/Btns/SkipBtn").onClick.raise();
    EXPECT_EQ(user.money(), before);
    EXPECT_EQ(std::ranges::count(nests(nestRecords), 1), filled);
    EXPECT_EQ(std::ranges::count(nests(nestRecords), 0), nestRecords - filled);
}

}  // namespace
