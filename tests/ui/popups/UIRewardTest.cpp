/*
 * Shows the reward pop-up by row id and presses its free, cost and skip buttons, checking the
 * payment, the lobby effect and the queue after each. A press that succeeds closes the window and
 * runs the queue once; a press that is refused leaves it open so that the player can try again.
 * One case continues with a second notice in the same window before the queue may move. The user's
 * counters are changed between presses to show when they are read.
 */
#include <gmock/gmock.h>

#include <string>
#include <variant>

#include "engine/canvas/Label.h"
#include "framework/numbers/BigInt.h"
#include "game/rules/ItemId.h"
#include "ui/popups/PopupFixture.h"
#include "ui/popups/UIReward.h"

namespace {

constexpr const char* freeButton = "Window/Bg/Btns/FreeAndCost/FreeBtn/FreeBtn";
constexpr const char* costButton = "Window/Bg/Btns/FreeAndCost/CostBtn";
constexpr const char* skipButton = "Window/Bg/Btns/SkipBtn";

/// The reward pop-up over the shipped DPopup rows, counting the lobby effects it starts.
class UIRewardTest : public PopupFixture {
protected:
    // Subscribing on the canvas before any pop-up is shown means that no event is missed.
    UIRewardTest() {
        GameEvents::OnMainShowEffects.subscribe(canvas, [this](int effect, bool, int) { ++effects[effect]; });
        GameEvents::OnSystemUnlockFlyImage.subscribe(canvas, [this](int id) { flown.push_back(id); });
        GameEvents::OnGetNewFishNest.subscribe(canvas, [this] { ++nests; });
    }

    UIReward& popup = window<UIReward>();
    // Reading an effect that never started inserts a zero, so a test may expect 0 without checking
    // for the key first.
    std::map<int, int> effects;
    std::vector<int> flown;
    int nests = 0;
};

TEST_F(UIRewardTest, EachRowLaysOutItsButtons) {
    struct Case {
        int popup;
        int freeSpeedUps;
        bool cost, skip, plainFace, advertFace;
    };
    const Case cases[] = {
        {6, 1, false, false, true, false},  // a system unlock: the confirmation alone
        {14, 1, false, true, false, true},  // the box rain: a video or skip
        {15, 1, true, true, false, true},   // the speed-up: a video, gems or skip
        {18, 1, false, true, true, false},  // the free speed-up, while one is left
        {18, 0, true, true, true, false},   // and without: its row's own free face and the gems
    };
    for (const Case& c : cases) {
        // Set before Show, as the layout depends on it: the two cases of pop-up 18 differ only in
        // this number, and without a free speed-up the gems button appears.
        user.setSpeedUpIncomeNumber(c.freeSpeedUps);
        popup.Show(c.popup);
        const std::string row = "popup " + std::to_string(c.popup);
        EXPECT_EQ(shown(popup, costButton), c.cost) << row;
        EXPECT_EQ(shown(popup, skipButton), c.skip) << row;
        EXPECT_EQ(shown(popup, std::string(freeButton) + "/Default"), c.plainFace) << row;
        EXPECT_EQ(shown(popup, std::string(freeButton) + "/LookAd"), c.advertFace) << row;
        popup.close();
    }
    user.setSpeedUpIncomeNumber(1);
    popup.Show(15);
    shot("popup-speed-up");
}

TEST_F(UIRewardTest, AnUnlockSetsItsFlagOnceAndIsReportedEveryTimeItShows) {
    popup.Show(6);
    EXPECT_TRUE(user.liveMode());
    popup.close();
    popup.Show(6);
    popup.Show(14);  // an offer, not an unlock
    // Three pop-ups were shown but only two events are expected, both from pop-up 6.
    ASSERT_EQ(events.size(), 2u);
    // std::get throws when a property holds another type, so these lines check the stored types as
    // well as the values.
    for (const Event& event : events) {
        EXPECT_EQ(event.name, "qd_unlock_system");
        EXPECT_EQ(std::get<int>(event.properties.at("system_id")), 6);
        EXPECT_EQ(std::get<std::string>(event.properties.at("system_name")), "live");
    }
    shot("popup-unlock");
}

// The second press falls on a window that is already closed; it must neither fly the system again
// nor run the queue a second time.
TEST_F(UIRewardTest, TheConfirmationFliesTheSystemToTheLobbyAndLetsTheQueueGoOn) {
    popup.Show(6);
    press(popup, freeButton);
    press(popup, freeButton);
    EXPECT_FALSE(popup.IsShow());
    EXPECT_THAT(flown, testing::ElementsAre(6));
    EXPECT_EQ(queueRuns, 1);
}

// The price is 20: 15 gems are too few and stay untouched, while 45 become 25. A second purchase
// could be afforded and would leave 5, so only the closed window prevents it.
TEST_F(UIRewardTest, GemsBuyOneSpeedUpHoweverOftenPressedAndTooFewBuyNone) {
    user.setDiamonds(15);
    popup.Show(15);
    press(popup, costButton);
    EXPECT_EQ(user.diamonds(), 15);
    EXPECT_TRUE(popup.IsShow());
    EXPECT_EQ(effects[LobbyEffect::IncomeSpeedUp], 0);

    user.setDiamonds(45);
    press(popup, costButton);
    press(popup, costButton);
    EXPECT_EQ(user.diamonds(), 25);
    EXPECT_EQ(effects[LobbyEffect::IncomeSpeedUp], 1);
    EXPECT_FALSE(popup.IsShow());
    EXPECT_EQ(queueRuns, 1);
}

TEST_F(UIRewardTest, AVideoPaysItsRewardOnceAndNoMoreAfterTheDailyOnesAreUsed) {
    // An SVIP is spared the video and paid at once.
    user.setIsBuySvip(true);
    GameConfig::dailyFastBuyCost = BigInt(125000.0);
    const BigInt before = user.money();
    popup.Show(16);
    // Money is held in hundredths: 125000 is 1250 gold, written as 1.25K.
    EXPECT_EQ(popup.child<Label>("Window/Bg/Content/Des_1").text(), "Get 1.25K gold!");
    press(popup, freeButton);
    press(popup, freeButton);
    EXPECT_EQ(user.money().ToString(), (before + BigInt(125000.0)).ToString());
    EXPECT_EQ(user.dailyFastBuyGoldNumber(), 2);
    EXPECT_EQ(queueRuns, 1);

    // With no videos left the press is refused and the window stays open. Raising the number to 1
    // without showing the window again makes the next press work, so the number is read at the
    // press. The run count of 2 is one for each pop-up that closed.
    user.setIncomeUpSpeedNumber(0);
    popup.Show(15);
    press(popup, freeButton);
    EXPECT_TRUE(popup.IsShow());
    EXPECT_EQ(effects[LobbyEffect::IncomeSpeedUp], 0);
    user.setIncomeUpSpeedNumber(1);
    press(popup, freeButton);
    EXPECT_EQ(user.incomeUpSpeedNumber(), 0);
    EXPECT_EQ(effects[LobbyEffect::IncomeSpeedUp], 1);
    EXPECT_EQ(queueRuns, 2);
}

TEST_F(UIRewardTest, TheFreeSpeedUpStartsOnlyWhileOneIsLeft) {
    user.setSpeedUpIncomeNumber(1);
    popup.Show(18);
    // The last free speed-up is taken away after the window was laid out. The press has to check
    // the number again instead of relying on what was true when it opened.
    user.setSpeedUpIncomeNumber(0);
    press(popup, freeButton);
    EXPECT_TRUE(popup.IsShow());
    user.setSpeedUpIncomeNumber(1);
    press(popup, freeButton);
    EXPECT_EQ(effects[LobbyEffect::IncomeSpeedUp], 1);
    EXPECT_FALSE(popup.IsShow());
}

// The first press opens the nest and turns the same window into pop-up 1. It remains shown and the
// queue has not moved. Only the second press, which confirms that notice, flies system 1 and runs
// the queue, so the two pop-ups cost the queue a single step.
TEST_F(UIRewardTest, ANewNestOfAFishThatOpensASystemGoesOnToThatNoticeBeforeTheQueueMoves) {
    user.setCurremtMaxRoleId(3);  // fish 3 opens the tasks
    popup.Show(17);
    press(popup, freeButton);
    EXPECT_EQ(nests, 1);
    EXPECT_TRUE(popup.IsShow());
    EXPECT_EQ(popup.popupId(), 1);
    EXPECT_EQ(queueRuns, 0);
    press(popup, freeButton);
    EXPECT_FALSE(popup.IsShow());
    EXPECT_THAT(flown, testing::ElementsAre(1));
    EXPECT_EQ(queueRuns, 1);
}

// Skipping gives up the box reward, but the pending talent choice is still offered and the queue
// still moves once.
TEST_F(UIRewardTest, SkippingWithATalentChoicePendingOpensTheTalents) {
    int talentWindows = 0;
    GameEvents::additionalTalent.subscribe(canvas, [&] { ++talentWindows; });
    user.setOpenBuyTalent(1);
    popup.Show(14);
    press(popup, skipButton);
    EXPECT_EQ(talentWindows, 1);
    EXPECT_EQ(effects[LobbyEffect::BoxReward], 0);
    EXPECT_EQ(queueRuns, 1);
}

}  // namespace
