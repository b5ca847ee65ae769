#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/MyPassCheckLogic.h"
#include "game/rules/MatchType.h"
#include "game/time/TimeToolkit.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

/// The calendar rules in a zone east or west of UTC, each with a daylight-saving change in March or April 2027 but
/// Tokyo's.
class CalendarRulesTest : public RulesProfile, public WithParamInterface<const char*> {
protected:
    CalendarRulesTest() { useTimeZone(GetParam()); }

    void at(const DateTime& local) { WallClock::setUnixSeconds(local.unixFromLocal()); }
    DateTime inSeconds(int seconds) const { return DateTime::local(WallClock::unixSeconds() + seconds); }
};

INSTANTIATE_TEST_SUITE_P(Zones, CalendarRulesTest,
                         Values("Asia/Tokyo", "Pacific/Auckland", "America/New_York", "America/Los_Angeles"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST_P(CalendarRulesTest, ADayChangesOnEveryNewLocalDateAndOnlyThen) {
    struct Case {
        DateTime lastSeen;
        DateTime now;
        bool newDay;
    };
    const Case cases[] = {
        {{2027, 6, 10, 23, 59, 58}, {2027, 6, 11, 0, 0, 1}, true},
        {{2027, 12, 31, 22, 0, 0}, {2028, 1, 1, 1, 0, 0}, true},
        // The same day of the year, a year on.
        {{2026, 6, 11, 12, 0, 0}, {2027, 6, 11, 12, 0, 0}, true},
        {{2027, 3, 1, 12, 0, 0}, {2027, 6, 9, 12, 0, 0}, true},
        {{2027, 6, 11, 0, 0, 1}, {2027, 6, 11, 23, 59, 0}, false},
        // Across the spring change in New York and the autumn one in Auckland.
        {{2027, 3, 14, 0, 30, 0}, {2027, 3, 14, 4, 0, 0}, false},
        {{2027, 4, 4, 0, 30, 0}, {2027, 4, 4, 4, 0, 0}, false},
    };
    at({2027, 6, 1, 12});
    load();
    TimeToolkit::OnInitialize();
    int changes = 0;
    TimeToolkit::OnSwitchNewDay.subscribeForever([&] { ++changes; });
    for (const Case& c : cases) {
        TimeToolkit::FinalTime = c.lastSeen;
        at(c.now);
        const int before = changes;
        const int loginDays = user.LogindaysTab();
        Scene::runFor(1.5);
        const int expected = c.newDay ? 1 : 0;
        EXPECT_EQ(changes - before, expected) << c.lastSeen.text() << " to " << c.now.text();
        EXPECT_EQ(user.LogindaysTab() - loginDays, expected);
    }

    // Midnight passes while the game runs.
    at({2027, 6, 20, 23, 59, 58});
    TimeToolkit::FinalTime = WallClock::now();
    const int before = changes;
    Scene::runFor(4);
    EXPECT_EQ(changes - before, 1);
    EXPECT_EQ(TimeToolkit::FinalTime.date(), DateTime(2027, 6, 21));
}

TEST_P(CalendarRulesTest, APassSeasonEndsAtLocalMidnightAndALongAbsenceChangesItOnce) {
    // Each start's load moves the season on by itself.
    at({2027, 3, 10, 10});
    load();
    // Thirty days on, across the change of clocks, still at midnight.
    EXPECT_EQ(inSeconds(user.getPassCheckSurplusTime()), DateTime(2027, 4, 9));
    EXPECT_EQ(user.curPassCheckSeason(), 1);
    user.setLevelToPasscheck(3);
    user.Save();

    at({2027, 6, 18, 12});
    load();
    EXPECT_EQ(user.curPassCheckSeason(), 2);
    EXPECT_EQ(inSeconds(user.getPassCheckSurplusTime()), DateTime(2027, 7, 8));
    EXPECT_THAT(user.getPassCheckReissue(), ElementsAre("2:1", "2:2", "2:3"));
    user.Save();

    // The next start within the new season changes nothing.
    at({2027, 6, 19, 12});
    load();
    EXPECT_EQ(user.curPassCheckSeason(), 2);
}

TEST_P(CalendarRulesTest, TimedTasksAndLeaguesEndOnTheLastSecondOfTheLocalSettlementDay) {
    struct Case {
        DateTime now;
        DateTime end;
        int length;
    };
    const int twoDays = 48 * 3600;
    const int threeDays = 72 * 3600;
    const Case cases[] = {
        // Early on a Monday, when it is still Sunday in UTC east of it.
        {{2027, 6, 7, 0, 30, 0}, {2027, 6, 8, 23, 59, 59}, twoDays},
        {{2027, 6, 10, 10, 0, 0}, {2027, 6, 10, 23, 59, 59}, twoDays},
        // Late on a Friday, when it is already Saturday in UTC west of it.
        {{2027, 6, 11, 23, 30, 0}, {2027, 6, 13, 23, 59, 59}, threeDays},
        {{2027, 6, 13, 23, 59, 30}, {2027, 6, 13, 23, 59, 59}, threeDays},
    };
    load();
    for (const Case& c : cases) {
        at(c.now);
        EXPECT_EQ(DateTime::local(MyPassCheckLogic::getPartySettlementTime()), c.end) << c.now.text();
        EXPECT_EQ(user.thisLimitTaskAllTime(), c.length);

        MyPartyLogic::savePartyEnrollInformation(LeagueType::Silver);
        EXPECT_EQ(DateTime::local(user.partySettlementTime()), c.end) << c.now.text();
        EXPECT_EQ(user.thistimePartyAllTime(), c.length);
        MyPartyLogic::clearPartyRankData();
    }
}

TEST_P(CalendarRulesTest, TheLadderDriftsOnEachNewDayAndIsDrawnAnewOnMonday) {
    at({2027, 6, 7, 10});
    load();
    user.UpdateRank();
    ASSERT_EQ(user.RankList().size(), 50u);
    const int group = user.GameGroup();

    const auto grades = [&] {
        std::vector<int> all;
        for (const RankData& row : user.RankList()) all.push_back(row.grade);
        return all;
    };
    const std::vector<int> monday = grades();
    at({2027, 6, 7, 23, 0});
    user.UpdateRank();
    EXPECT_EQ(grades(), monday);

    at({2027, 6, 13, 23, 59});
    user.UpdateRank();
    const std::vector<int> sunday = grades();
    for (std::size_t i = 0; i + 1 < sunday.size(); ++i) EXPECT_THAT(sunday[i] - monday[i], AllOf(Ge(0), Le(2)));
    EXPECT_EQ(user.GameGroup(), group);

    user.setThisweekLiveRecord(95.5f);
    user.UpdateLiveRecord();
    EXPECT_EQ(user.thisweekLiveRecord(), 0) << "the first look of all starts the week";
    user.setThisweekLiveRecord(95.5f);
    user.UpdateLiveRecord();
    EXPECT_EQ(user.thisweekLiveRecord(), 95.5f);

    at({2027, 6, 14, 0, 1});
    user.UpdateRank();
    user.UpdateLiveRecord();
    EXPECT_NE(user.GameGroup(), group);
    EXPECT_EQ(user.RankList().size(), 50u);
    EXPECT_EQ(user.thisweekLiveRecord(), 0);
}

TEST_P(CalendarRulesTest, ADailyResetOnANewDayRefillsTheAllowancesAndNotesTheDate) {
    at({2027, 6, 11, 23, 30});
    load();
    user.refresh();
    user.setADShopNum(0);
    user.setDailyAtLineTime(500);
    user.Save();

    // Past midnight without a restart the reset waits; the next start makes it up.
    at({2027, 6, 12, 0, 30});
    user.refresh();
    EXPECT_EQ(user.ADShopNum(), 0);
    load();
    user.refresh();
    EXPECT_EQ(user.ADShopNum(), adsADay);
    EXPECT_EQ(user.dailyAtLineTime(), 0);
    EXPECT_EQ(Settings::getString("LastDailyReset"), "2027-06-12");
}

/// A clock set years away, forward or back, must leave every calendar rule working.
class ClockJumpTest : public RulesProfile, public WithParamInterface<int> {
protected:
    ClockJumpTest() { useTimeZone("Australia/Sydney"); }
};

INSTANTIATE_TEST_SUITE_P(Years, ClockJumpTest, Values(60, -40));

TEST_P(ClockJumpTest, CalendarRulesGoOnWhenTheClockJumpsByYears) {
    WallClock::setUnixSeconds(DateTime(2027, 6, 11, 12).unixFromLocal());
    load();
    TimeToolkit::OnInitialize();
    user.InitPassCheck();
    user.UpdateRank();
    user.setCurremtMaxRoleId(12);
    MyPassCheckLogic::RefreshLimitTask();
    MyPartyLogic::savePartyEnrollInformation(LeagueType::Gold);
    MyPartyLogic::RefreshPartyRank();
    user.Save();

    WallClock::setUnixSeconds(DateTime(2027 + GetParam(), 6, 11, 12).unixFromLocal());
    load();
    user.InitPassCheck();
    user.refresh();
    user.UpdateRank();
    user.UpdateLiveRecord();
    MyPassCheckLogic::RefreshLimitTask();
    MyPartyLogic::RefreshPartyRank();
    MyPartyLogic::OnPartySettlement();
    Scene::runFor(1.5);

    EXPECT_EQ(user.RankList().size(), 50u);
    EXPECT_EQ(user.getDailyDatas().size(), 5u);
    EXPECT_LE(std::ssize(user.uDPartyRanks()), 49);
    EXPECT_LE(user.partyRefreshTab(), 72 / 3);
    if (GetParam() > 0) {
        // Long over: the season has moved on to one that runs now.
        EXPECT_GT(user.getPassCheckSurplusTime(), 0);
        EXPECT_LE(user.getPassCheckSurplusTime(), 30 * 86400);
        EXPECT_EQ(user.curPassCheckSeason(), 2);
    }
}

}  // namespace
