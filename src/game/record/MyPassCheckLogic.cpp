/*
 * Splits the week into Monday to Tuesday, Wednesday to Thursday and Friday to Sunday, and redraws
 * the limited-time tasks once the stored end of a period has passed. The new end is worked out
 * from today, so several missed periods bring a single redraw.
 */
#include "game/record/MyPassCheckLogic.h"

#include "engine/core/WallClock.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

void MyPassCheckLogic::RefreshLimitTask() {
    UserData& user = UserData::Manage();
    if (!user.getIsShowPassCheck() || WallClock::unixSeconds() <= user.limitTaskRefreshTime()) return;
    user.resetLimitTask();
    user.setLimitTaskRefreshTime(getPartySettlementTime());
}

std::int64_t MyPassCheckLogic::getPartySettlementTime() {
    // The player's own calendar: read as UTC, a day east of it could end before it began.
    const DateTime today = WallClock::now();
    // This call also stores the period's length, so asking for the time changes the record.
    const int days = getNextSettlementDay(today.weekday());
    return DateTime(today.year(), today.month(), today.day() + days, 23, 59, 59).unixFromLocal();
}

// Friday gives 2, so its period ends on Sunday at 23:59:59; Sunday gives 0 and ends the same day.
int MyPassCheckLogic::getNextSettlementDay(Weekday today) {
    int days = 0;
    int period = GameConfig::fehour;
    switch (today) {
        case Weekday::Sunday: period = GameConfig::swhour; break;
        case Weekday::Monday: days = 1; break;
        case Weekday::Tuesday: break;
        case Weekday::Wednesday: days = 1; break;
        case Weekday::Thursday: break;
        case Weekday::Friday: days = 2, period = GameConfig::swhour; break;
        case Weekday::Saturday: days = 1, period = GameConfig::swhour; break;
    }
    UserData::Manage().setThisLimitTaskAllTime(period);
    return days;
}
