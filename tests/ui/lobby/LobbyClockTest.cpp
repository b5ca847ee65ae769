/*
 * Drives the lobby's per-second counters by calling them in loops, so no real time has to pass.
 * Time spent in a match is handed over in one lump and must count as if the lobby had ticked
 * through it. The speed-up lives in the player record and GameConfig behind static calls, while
 * the box and cloud counts are fields of the LobbyClock object.
 */
#include <gmock/gmock.h>

#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MatchType.h"
#include "support/RulesProfile.h"
#include "ui/lobby/LobbyClock.h"

namespace {

using namespace testing;

class LobbyClockTest : public RulesProfile {
protected:
    LobbyClockTest() { load(); }

    LobbyClock clock;
};

TEST_F(LobbyClockTest, AMatchLongerThanTheSpeedUpEndsItAndBringsTheBoxNearer) {
    LobbyClock::startSpeedUp(5);
    int effectsOff = 0;
    GameEvents::OnMainShowEffects.subscribeForever(
        [&](int effect, bool shown, int) { effectsOff += effect == 1 && !shown; });
    GameConfig::gameType = MatchType::Battle;
    GameConfig::battleThisGameTime = 90;

    // The 90 s are more than the 5 s left, so the timer stops at 0 instead of -85 and effect 1 is
    // switched off once.
    clock.takeMatchTime(LobbyClock::lastMatchSeconds());

    EXPECT_EQ(user.mainSpeedUpIncomeTimer(), 0);
    EXPECT_FALSE(GameConfig::mainIncomeSpeedUpOn);
    EXPECT_EQ(effectsOff, 1);
    // Counting starts at 90 because the battle is already in the timer. The tick that completes
    // the period reports the box and resets the timer to 0.
    for (int second = 90; second < LobbyClock::treasureBoxPeriod - 1; ++second) EXPECT_FALSE(clock.countTreasureBox());
    EXPECT_TRUE(clock.countTreasureBox()) << "the 90 s battle counted towards the box";
    EXPECT_EQ(clock.treasureBoxTimer, 0);
}

TEST_F(LobbyClockTest, SurvivalTimeCountsInWholeSeconds) {
    GameConfig::gameType = MatchType::Survival;
    // The fraction is cut off, not rounded to 42, and the battle time set beside it must be
    // ignored.
    GameConfig::liveThisGameTime = 41.9f;
    GameConfig::battleThisGameTime = 90;
    EXPECT_EQ(LobbyClock::lastMatchSeconds(), 41);
}

TEST_F(LobbyClockTest, EachStartUsesTheFreeSpeedUpAndGrantedMinutesAddToWhatIsLeft) {
    user.setSpeedUpIncomeNumber(1);
    EXPECT_EQ(LobbyClock::startSpeedUp(0), LobbyClock::freeSpeedUpSeconds);
    EXPECT_EQ(LobbyClock::startSpeedUp(0), LobbyClock::paidSpeedUpSeconds) << "no free one is left";
    EXPECT_EQ(user.mainSpeedUpIncomeTimer(), 150);

    user.setMainSpeedUpIncomeTimer(50);
    user.setSpeedUpIncomeNumber(1);
    // The granted 600 s are added to the 50 s left, giving 650, and the start still uses up the
    // free one.
    LobbyClock::startSpeedUp(600);
    EXPECT_EQ(user.mainSpeedUpIncomeTimer(), 650);
    EXPECT_EQ(user.speedUpIncomeNumber(), 0);
    EXPECT_TRUE(GameConfig::mainIncomeSpeedUpOn);

    for (int second = 0; second < 650; ++second) LobbyClock::countSpeedUp();
    EXPECT_FALSE(GameConfig::mainIncomeSpeedUpOn);
    // One tick more than the 650 needed shows that the timer rests at 0 and does not go negative.
    LobbyClock::countSpeedUp();
    EXPECT_EQ(user.mainSpeedUpIncomeTimer(), 0);
}

TEST_F(LobbyClockTest, TheLimitedGiftIsOfferedForAWeekThenCoolsDownWithMatchTimeTakenOff) {
    // The first step sets up the week of type 1 but still answers Hide.
    EXPECT_EQ(clock.stepLimitGift(), LobbyClock::GiftStep::Hide);
    EXPECT_EQ(user.limitGiftType(), 1);
    EXPECT_EQ(user.limitGiftSurplusTime(), GameConfig::aWeekSeconds);

    user.setLimitGiftSurplusTime(100);
    clock.runLimitGift(120);
    EXPECT_TRUE(clock.isCounttimeToLimitGift);
    // The remainder may go below zero, 100 - 120 = -20, until the next step resets it to 0 and
    // starts the cool-down of type 2.
    EXPECT_EQ(user.limitGiftSurplusTime(), -20);
    EXPECT_EQ(clock.stepLimitGift(), LobbyClock::GiftStep::Offer);
    EXPECT_EQ(user.limitGiftSurplusTime(), 0);
    EXPECT_EQ(user.limitGiftType(), 2);
    EXPECT_EQ(user.limitGiftCDTime(), GameConfig::swhour);

    // Match time leaves one second of the cool-down, and the following step ends it.
    clock.runLimitGift(GameConfig::swhour - 1);
    EXPECT_EQ(clock.stepLimitGift(), LobbyClock::GiftStep::Hide);
    EXPECT_EQ(user.limitGiftType(), 0) << "the cool-down is over";

    user.setHaveLimitGift(true);
    EXPECT_EQ(clock.stepLimitGift(), LobbyClock::GiftStep::Stop);
    EXPECT_FALSE(clock.isCounttimeToLimitGift);
}

TEST_F(LobbyClockTest, ACloudButtonWorksAgainAfterThreeMinutes) {
    // False marks a button that was used and is waiting; only its counter runs, and it returns to
    // 0 when the button works again.
    GameConfig::isCanUpload = false;
    GameConfig::isCanDownload = true;
    for (int second = 1; second < LobbyClock::cloudRearmSeconds; ++second) clock.countCloud();
    EXPECT_FALSE(GameConfig::isCanUpload);
    clock.countCloud();
    EXPECT_TRUE(GameConfig::isCanUpload);
    EXPECT_EQ(clock.counttimeUpload, 0);
    EXPECT_EQ(clock.counttimeDownload, 0) << "an unused button does not count";
}

}  // namespace
