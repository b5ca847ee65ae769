/*
 * Spins the raffle through its buttons and checks the price, the drawn prize and the single
 * payment, then tests the weighted draw and one reel by themselves. The window draws the prize
 * when a spin starts and the reels only roll towards it, so tests read it mid-spin and compare it
 * with the reels and the grant afterwards. Prize n pays 10 n diamonds in the fixture's table,
 * which turns every balance into a check of which prize was paid. The reel tests call step
 * directly instead of running scene frames, which lets them choose the frame time.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Label.h"
#include "engine/core/Settings.h"
#include "game/rules/Global.h"
#include "game/time/TimeToolkit.h"
#include "ui/games/GamesFixture.h"
#include "ui/games/RaffleItem.h"
#include "ui/games/UIRaffle.h"

namespace {

using testing::ElementsAre;

constexpr const char* freeButton = "Window/Bg/Buttons/BtnFree";
constexpr const char* coinButton = "Window/Bg/Buttons/BtnCoin";
constexpr const char* closeButton = "Window/Bg/Title/BtnClose";

class UIRaffleTest : public GamesFixture {
protected:
    // Listens before the window is shown, so the badge list covers everything from the first show
    // on.
    UIRaffleTest() : window(make<UIRaffle>("UIRaffle")) {
        UIRaffle::RefreshRedDot.subscribe(&window, [this](bool left) { badges.push_back(left); });
        window.show();
    }

    /// Runs the spin out and answers what it granted.
    std::vector<std::string> spinOut() {
        // Eight simulated seconds must be enough for all reels to stop; the check below reports a
        // spin that is still running.
        runSeconds(8);
        EXPECT_FALSE(window.isTurn());
        return screens.take();
    }
    std::string counter() const { return window.child<Label>(std::string(freeButton) + "/txtNumber").text(); }

    UIRaffle& window;
    std::vector<bool> badges;
};

TEST_F(UIRaffleTest, EveryReelStopsOnTheDrawnPrizeAtThePayLineAndThePrizeIsGrantedOnce) {
    constexpr int spins = 4;
    user.setDiamonds(spins * UIRaffle::CoinConsume);
    for (int spin = 0; spin < spins; ++spin) {
        // Taken anew for each spin because prizes add to the balance. With prize 5, a spin must
        // leave before - CoinConsume + 50.
        const int before = user.diamonds();
        press(window, coinButton);
        ASSERT_TRUE(window.isTurn());
        EXPECT_EQ(user.diamonds(), before - UIRaffle::CoinConsume);
        EXPECT_FALSE(window.child("Window/Bg/Buttons").activeSelf());
        // The prize is already fixed while the reels still turn, so it is read here, before the
        // spin runs out.
        const int prize = window.curRewardId();
        const std::vector<std::string> granted = spinOut();
        // Reels are numbered from 1, and each must show the same prize at the stop position.
        for (int reel = 1; reel <= UIRaffle::ReelCount; ++reel) {
            EXPECT_FALSE(window.reel(reel).isTurn());
            EXPECT_EQ(window.reel(reel).prizeAt(RaffleItem::StopPosition), prize) << "reel " << reel;
        }
        EXPECT_THAT(granted, ElementsAre(fmt::format("items 2x{}", 10 * prize)));
        EXPECT_EQ(user.diamonds(), before - UIRaffle::CoinConsume + 10 * prize);
        EXPECT_TRUE(window.child("Window/Bg/Buttons").activeSelf());
    }
}

TEST_F(UIRaffleTest, PressesDuringASpinDoNothing) {
    user.setDiamonds(3 * UIRaffle::CoinConsume);
    press(window, coinButton);
    runSeconds(1);
    // Each press would show itself in a check below: a second charge, an open advert card or a
    // used free spin, or a closed window. No badge event may come either, since closing raises it.
    for (const char* button : {coinButton, freeButton, closeButton}) press(window, button);
    runSeconds(1);
    EXPECT_FALSE(UIAdCard::instance().isOpen());
    EXPECT_EQ(user.diamonds(), 2 * UIRaffle::CoinConsume);
    EXPECT_EQ(UIRaffle::FreeNumber(), UIRaffle::MaxFreeCount);
    EXPECT_TRUE(window.IsShow());
    EXPECT_EQ(spinOut().size(), 1u);
    EXPECT_TRUE(badges.empty());
}

TEST_F(UIRaffleTest, APaidSpinNeedsThreeHundredDiamonds) {
    // One diamond short is the edge of the rule: the press must neither charge nor start a spin.
    user.setDiamonds(UIRaffle::CoinConsume - 1);
    press(window, coinButton);
    EXPECT_FALSE(window.isTurn());
    EXPECT_EQ(user.diamonds(), UIRaffle::CoinConsume - 1);
    EXPECT_TRUE(spinOut().empty());
}

TEST_F(UIRaffleTest, FreeSpinsCostAWatchedVideoEachAndThePaidSpinOutlastsThem) {
    EXPECT_EQ(counter(), "3/3");
    press(window, freeButton);
    answerVideo(false);
    EXPECT_FALSE(window.isTurn());
    EXPECT_EQ(UIRaffle::FreeNumber(), 3);

    EXPECT_TRUE(OvraGlogbal::Instance()->rewardClosesSound());
    // Three watched videos take the counter through 2, 1 and 0, and each gives exactly one spin.
    // The free press after the loop must not even open a video.
    for (int left = 2; left >= 0; --left) {
        press(window, freeButton);
        answerVideo(true);
        EXPECT_EQ(UIRaffle::FreeNumber(), left);
        EXPECT_EQ(counter(), fmt::format("{}/3", left));
        EXPECT_EQ(spinOut().size(), 1u);
    }
    press(window, freeButton);
    runSeconds(1);
    EXPECT_FALSE(UIAdCard::instance().isOpen());
    EXPECT_FALSE(window.isTurn());

    user.setDiamonds(UIRaffle::CoinConsume);
    press(window, coinButton);
    EXPECT_EQ(spinOut().size(), 1u);
    press(window, closeButton);
    EXPECT_FALSE(window.IsShow());
    // Three spins changed the counter, yet only one event came, on closing, and it carries false
    // because no free spin is left.
    EXPECT_THAT(badges, ElementsAre(false));
}

TEST_F(UIRaffleTest, ADayChangeWhileOpenRefillsTheCounter) {
    UIRaffle::setFreeNumber(0);
    // The window is still open with the counter stored as 0, so the event alone has to refill it
    // and redraw the text.
    TimeToolkit::OnSwitchNewDay.raise();
    EXPECT_EQ(counter(), "3/3");
    press(window, closeButton);
    EXPECT_THAT(badges, ElementsAre(true));
}

TEST_F(UIRaffleTest, APrizeDrawnIsPaidWhenTheWindowGoesOrTheGameQuitsMidSpin) {
    user.setDiamonds(2 * UIRaffle::CoinConsume);
    press(window, coinButton);
    runSeconds(1);
    const int prize = window.curRewardId();
    // Hiding the window mid-spin pays the drawn prize at once. The eight seconds after it is shown
    // again prove that the interrupted spin does not pay a second time.
    window.node().setActive(false);
    EXPECT_EQ(user.diamonds(), UIRaffle::CoinConsume + 10 * prize);
    window.node().setActive(true);
    runSeconds(8);
    EXPECT_EQ(user.diamonds(), UIRaffle::CoinConsume + 10 * prize);

    press(window, coinButton);
    runSeconds(1);
    const int second = window.curRewardId();
    Scene::quit();
    // Both prices have used up the starting diamonds, so only the prizes remain: prizes 3 and 5
    // would leave 80. They were paid without a reward screen.
    EXPECT_EQ(user.diamonds(), 10 * (prize + second));
    EXPECT_TRUE(screens.take().empty());
}

TEST_F(UIRaffleTest, WithTheNoAdsPerkAFreeSpinShowsTheFreeIconAndNeedsNoVideo) {
    user.setIsBuySvip(true);
    // The perk is set while the window is open, so reopening lets it choose its icon again. The
    // free spin still uses up one of the three plays.
    window.close();
    window.show();
    EXPECT_FALSE(window.child(std::string(freeButton) + "/icon_1").activeSelf());
    EXPECT_TRUE(window.child(std::string(freeButton) + "/icon_2").activeSelf());
    press(window, freeButton);
    EXPECT_TRUE(window.isTurn());
    EXPECT_EQ(UIRaffle::FreeNumber(), 2);
    runSeconds(1);
    EXPECT_FALSE(UIAdCard::instance().isOpen());
    EXPECT_EQ(spinOut().size(), 1u);
}

// The lighter row wins only when its draw is more than twice the heavier row's, which happens for
// about a quarter of all pairs.
TEST(RaffleDrawTest, TheHighestWeightedScoreWinsSoOddsAreNotProportional) {
    // Scores are a draw from 0 to 999 times the weight: the row weighted 20 wins three draws in four, not two in three.
    int heavier = 0;
    constexpr int draws = 4000;
    for (int draw = 0; draw < draws; ++draw) heavier += Global::WeightListToSorting<int>({1, 2}, {10, 20}, 1)[0] == 2;
    // About 3000 wins are expected with a standard deviation near 27, so 120 leaves more than four
    // deviations of room. Proportional odds would give about 2667 and fail.
    EXPECT_NEAR(heavier, draws * 3.0 / 4, 120);
}

/// One reel, rolled frame by frame as the window rolls it.
class RaffleReelTest : public GamesFixture, public testing::WithParamInterface<float> {};

// Coarser frames move the reel further per step, so braking has to land on the same slot at all
// three rates.
INSTANTIATE_TEST_SUITE_P(FrameTimes, RaffleReelTest, testing::Values(1.f / 60, 1.f / 30, 1.f / 20));

TEST_P(RaffleReelTest, ItSpeedsUpToTwentyAndBrakesOntoThePrizeAtPositionFour) {
    UIRaffle& window = make<UIRaffle>("UIRaffle");
    window.show();
    RaffleItem& reel = window.reel(2);
    for (int prize = 1; prize <= UIRaffle::ItemCount; ++prize) {
        reel.InitRaffleItem(2);
        reel.GotoRun(prize);
        // Sixty steps are one second at the finest rate and three at the coarsest; either way the
        // reel must have reached its top speed exactly, without passing it.
        for (int frame = 0; frame < 60; ++frame) reel.step(GetParam());
        EXPECT_EQ(reel.runSpeed(), RaffleItem::MaxSpeed);
        std::vector<int> stops;
        reel.SlowDown([&](int id) { stops.push_back(id); });
        // The cap ends the loop if a reel never stops, and the checks below then fail instead of
        // the test hanging.
        for (int frame = 0; frame < 2000 && reel.isTurn(); ++frame) reel.step(GetParam());
        // The callback receives the number of the reel, not the prize, and must come exactly once.
        EXPECT_THAT(stops, ElementsAre(2));
        EXPECT_EQ(reel.prizeAt(RaffleItem::StopPosition), prize);
        // The reel brakes to a crawl and stops from there, so its last speed is not zero but lies
        // from BrakingSpeed up to just below MaxSpeed.
        EXPECT_GE(reel.runSpeed(), RaffleItem::BrakingSpeed);
        EXPECT_LT(reel.runSpeed(), RaffleItem::MaxSpeed);
        // Every prize still has a slot, each on a position of its own.
        std::vector<int> shown;
        shown.reserve(RaffleItem::SlotCount);
        for (int position = 0; position < RaffleItem::SlotCount; ++position) shown.push_back(reel.prizeAt(position));
        // Sorting drops the order, which depends on where the reel stopped. A lost or doubled
        // prize would break the run from 1 to 8.
        std::ranges::sort(shown);
        EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    }
}

}  // namespace
