#include <gmock/gmock.h>

#include <fmt/format.h>
#include <cstdlib>

#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "services/web/RealNameAuth.h"

namespace {

std::string birthdayDaysBefore(const DateTime& now, int days) {
    const DateTime born = now.date().plusDays(-days);
    return fmt::format("{}-{:02}-{:02}", born.year(), born.month(), born.day());
}

TEST(ServicesIdentityCheck, EighteenYearsOfDaysMakeAnAdult) {
    const DateTime now(2027, 3, 1, 10, 0, 0);
    EXPECT_EQ(RealNameAuth::verdictFor(birthdayDaysBefore(now, 6570), now), RealNameAuth::Adult);
    EXPECT_EQ(RealNameAuth::verdictFor(birthdayDaysBefore(now, 6569), now), RealNameAuth::Nonage);
    for (const char* unreadable : {"", "2001", "2001-02", "2001-13-01", "x-01-01", "2001-01-01-", "2001-1-x"})
        EXPECT_EQ(RealNameAuth::verdictFor(unreadable, now), RealNameAuth::Unknown) << unreadable;
}

TEST(ServicesIdentityCheck, ThePlayTimeIsResetOnALaterDayOfTheYearOnly) {
    setenv("TZ", "UTC", 1);
    tzset();
    const auto resetBetween = [](DateTime last, DateTime now) {
        Settings::setString(RealNameAuth::LAST_RESET_TIME_KEY, std::to_string(last.unixFromLocal()));
        RealNameAuth::setPlayTime(125.5f);
        WallClock::set(now);
        RealNameAuth::Init();
        return RealNameAuth::playTime() == 0;
    };
    EXPECT_TRUE(resetBetween(DateTime(2026, 12, 30, 23), DateTime(2026, 12, 31, 1)));
    EXPECT_FALSE(resetBetween(DateTime(2026, 12, 31, 1), DateTime(2027, 1, 1, 9)));
    EXPECT_FALSE(resetBetween(DateTime(2027, 5, 3, 1), DateTime(2027, 5, 3, 23)));
    EXPECT_EQ(RealNameAuth::playTime(), 125.5f);
}

}  // namespace
