/*
 * Advances the lobby's timers by one second a call and corrects them in one go for time spent
 * elsewhere. Box and cloud counters live in this object, while the speed-up and the limited gift
 * count in UserData. The gift moves through a three-state cycle: runLimitGift takes off the time
 * gone by, then stepLimitGift does the counting and the changes of state.
 */
#include "ui/lobby/LobbyClock.h"

#include <cmath>

#include "framework/core/MyTools.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MatchType.h"

namespace {

enum LimitGiftState { Idle = 0, Offered = 1, CoolingDown = 2 };

/// A counter that re-arms its flag once it has run long enough.
void rearm(bool& canUse, int& counter) {
    // The counter stands still while the button is usable, so the wait starts with the use that
    // cleared the flag; from 0, the 181st call sets it again.
    if (canUse) return;
    if (++counter >= LobbyClock::cloudRearmSeconds) {
        canUse = true;
        counter = 0;
    }
}

}  // namespace

// Restarts from 0 and drops any surplus: a timer pushed to 700 by takeMatchTime yields one box on
// the next call, not two.
bool LobbyClock::countTreasureBox() {
    if (++treasureBoxTimer < treasureBoxPeriod) return false;
    treasureBoxTimer = 0;
    return true;
}

void LobbyClock::countCloud() {
    rearm(GameConfig::isCanUpload, counttimeUpload);
    rearm(GameConfig::isCanDownload, counttimeDownload);
}

void LobbyClock::countSpeedUp() {
    if (!GameConfig::mainIncomeSpeedUpOn) return;
    UserData& user = UserData::Manage();
    user.setMainSpeedUpIncomeTimer(user.mainSpeedUpIncomeTimer() - 1);
}

int LobbyClock::startSpeedUp(int seconds) {
    UserData& user = UserData::Manage();
    // An explicit length wins over the free and paid ones. With 0 passed and one free start left
    // this adds 30 seconds; with none left it adds 120.
    const int added = seconds > 0 ? seconds : user.speedUpIncomeNumber() > 0 ? freeSpeedUpSeconds : paidSpeedUpSeconds;
    user.setMainSpeedUpIncomeTimer(user.mainSpeedUpIncomeTimer() + added);
    GameConfig::mainIncomeSpeedUpOn = true;
    // Whatever started it, a start uses up the free one; readers only ask whether any is left.
    user.setSpeedUpIncomeNumber(user.speedUpIncomeNumber() - 1);
    return added;
}

void LobbyClock::runLimitGift(int elapsedSeconds) {
    isCounttimeToLimitGift = true;
    UserData& user = UserData::Manage();
    // Only the time is reduced here; the state changes in the next stepLimitGift. With 100 seconds
    // of offer left and 500 gone by, that step starts a full cool-down, and the surplus 400 is not
    // taken off it.
    if (user.limitGiftType() == Offered) user.setLimitGiftSurplusTime(user.limitGiftSurplusTime() - elapsedSeconds);
    if (user.limitGiftType() == CoolingDown) user.setLimitGiftCDTime(user.limitGiftCDTime() - elapsedSeconds);
}

LobbyClock::GiftStep LobbyClock::stepLimitGift() {
    UserData& user = UserData::Manage();
    if (user.haveLimitGift()) {
        isCounttimeToLimitGift = false;
        return GiftStep::Stop;
    }
    switch (user.limitGiftType()) {
        case Idle:
            // The step that opens the offer still answers Hide, so the button appears one second
            // later.
            user.setLimitGiftType(Offered);
            user.setLimitGiftSurplusTime(GameConfig::aWeekSeconds);
            return GiftStep::Hide;
        case Offered:
            user.setLimitGiftSurplusTime(user.limitGiftSurplusTime() - 1);
            if (user.limitGiftSurplusTime() <= 0) {
                user.setLimitGiftSurplusTime(0);
                user.setLimitGiftType(CoolingDown);
                user.setLimitGiftCDTime(GameConfig::swhour);
            }
            // The step that ends the offer also answers Offer, with the time already at 0; the
            // button is hidden on the next one.
            return GiftStep::Offer;
        default:
            user.setLimitGiftCDTime(user.limitGiftCDTime() - 1);
            if (user.limitGiftCDTime() <= 0) {
                user.setLimitGiftCDTime(0);
                user.setLimitGiftType(Idle);
            }
            return GiftStep::Hide;
    }
}

std::string LobbyClock::giftCountdown() {
    return MyTools::showHourFenSec(UserData::Manage().limitGiftSurplusTime(), false);
}

int LobbyClock::lastMatchSeconds() {
    // Survival time has a fraction, which is cut off: 59.9 counts as 59.
    if (GameConfig::gameType == MatchType::Survival) return static_cast<int>(std::trunc(GameConfig::liveThisGameTime));
    return GameConfig::battleThisGameTime;
}

void LobbyClock::takeMatchTime(int seconds) {
    treasureBoxTimer += seconds;
    UserData& user = UserData::Manage();
    user.setMainSpeedUpIncomeTimer(user.mainSpeedUpIncomeTimer() - seconds);
}
