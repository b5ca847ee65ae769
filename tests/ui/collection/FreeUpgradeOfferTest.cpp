#include <gmock/gmock.h>

#include "app/AppGameLink.h"
#include "engine/canvas/Button.h"
#include "framework/windows/WindowManage.h"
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

}  // namespace
