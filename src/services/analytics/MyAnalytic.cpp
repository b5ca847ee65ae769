/*
 * Turns moments of play into product events through OvraThinking and, at chosen milestones, into
 * attribution events through OvraGlogbal. The counters and sent flags live in GameLink's analytics
 * record: a method takes a copy, changes it and must hand it back with setAnalyticsRecord, or the
 * change is lost. The day count from beApartToLogin decides which counter or retention event
 * applies. Since that call may itself write the record, it comes before a method takes the copy it
 * will save.
 */
#include "services/analytics/MyAnalytic.h"

#include <fmt/format.h>
#include <array>

#include "engine/core/Config.h"
#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"
#include "services/AppInfo.h"
#include "services/GameLink.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/analytics/OvraThinking.h"

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr int installDay = 0;
constexpr int dayOne = 1;
constexpr std::array videoMilestones{5, 10, 15, 20};
constexpr std::array onlineMilestones{600, 1200, 1800};
constexpr int onlineTrackedUpTo = 1800;
constexpr std::array guideSteps{1, 4, 6, 7};
constexpr int guideEventOffset = 100;
constexpr int lastMilestoneFish = 20;
const std::string rewardedVideo = "激励视频";
constexpr int boardLevelUp = 1;

/// The systems the reward pop-up unlocks, by its kind; 7 and 8 are pop-ups of other things.
constexpr std::array<std::pair<int, const char*>, 11> unlockedSystems{{{1, "task"},
                                                                       {2, "7-days"},
                                                                       {3, "talent"},
                                                                       {4, "rankinglist"},
                                                                       {5, "turntable"},
                                                                       {6, "live"},
                                                                       {9, "boulder"},
                                                                       {10, "star"},
                                                                       {11, "rocket"},
                                                                       {12, "scene"},
                                                                       {13, "removeADS"}}};

bool contains(const auto& values, int value) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

/// "u": year-month-day, a blank, the time, and Z after it, the value itself not converted.
std::string universalPattern(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", time.year(), time.month(), time.day(), time.hour(),
                       time.minute(), time.second());
}

/// The configured token of an attribution event, by the event's own name or that name and "_day0" or "_day1".
void attribution(const std::string& eventName, const std::string& tokenName) {
    OvraGlogbal::Instance()->AnalyticsUser(Config::text("attribution." + tokenName), eventName, "", "");
}

std::int64_t firstLogin(GameLink::AnalyticsRecord& record) {
    // Zero or less means no first login has been recorded. Only the passed record is changed here;
    // saving it is left to the caller.
    if (record.playerFristLoginDay <= 0) record.playerFristLoginDay = WallClock::unixSeconds();
    return record.playerFristLoginDay;
}

int daysSince(std::int64_t firstLoginSeconds) {
    const std::int64_t apart = WallClock::now() - DateTime::utc(firstLoginSeconds);
    // Counts whole 24-hour spans, not calendar dates: 86399 seconds give 0 and 86400 give 1. The
    // distance is taken without its sign, so a clock set back to before the first login still
    // yields a count of zero or more.
    return static_cast<int>((apart < 0 ? -apart : apart) / secondsPerDay);
}

}  // namespace

int MyAnalytic::beApartToLogin() {
    GameLink& game = GameLink::current();
    GameLink::AnalyticsRecord record = game.analyticsRecord();
    // Read before firstLogin() fills the field in; afterwards the value no longer shows that the
    // record needs saving.
    const bool unset = record.playerFristLoginDay <= 0;
    const int days = daysSince(firstLogin(record));
    if (unset) game.setAnalyticsRecord(record);
    return days;
}

void MyAnalytic::InitPlayerInfo() {
    const GameLink::AnalyticsRecord record = GameLink::current().analyticsRecord();
    OvraThinking::Instance()->Analytic(
        "qd_init_info",
        {{"user_id", AppInfo::deviceId()}, {"user_name", record.Name}, {"user_ad", record.cumulativeLookAdGift}});
}

void MyAnalytic::LoginAnalytic() {
    InitPlayerInfo();
    GameLink& game = GameLink::current();
    GameLink::AnalyticsRecord record = game.analyticsRecord();
    // Decided before beApartToLogin() is called further down, because that call would fill in a
    // missing date itself and the "register" event would never go out.
    const bool first = record.playerFristLoginDay <= 0;
    if (first) {
        record.playerFristLoginDay = WallClock::unixSeconds();
        game.setAnalyticsRecord(record);
        OvraThinking::Instance()->Analytic("register", {{"register_time", universalPattern(WallClock::now())}});
    }
    OvraThinking::Instance()->Analytic(
        "login", {{"is_first_login", first}, {"add_day", beApartToLogin()}, {"last_out_time", record.lastOffLineTime}});
    // With the 7th day's event sent there is nothing left to report, so later logins stop here.
    if (record.sevenDayAnalytic) return;
    const int days = beApartToLogin();
    // The count starts at 0, so 6 days apart is the player's 7th day. Only an exact match counts:
    // a player who returns after 4 days gets no retention event from that login.
    if (days == 6) loginAnalytic(7);
    if (days == 2) loginAnalytic(3);
    if (days == 1) loginAnalytic(2);
}

void MyAnalytic::loginAnalytic(int day) {
    GameLink& game = GameLink::current();
    GameLink::AnalyticsRecord record = game.analyticsRecord();
    // Points at the flag inside the local copy, so setting it takes effect only through
    // setAnalyticsRecord below. Any day other than 2, 3 or 7 gives null and sends nothing.
    bool* sent = day == 7   ? &record.sevenDayAnalytic
                 : day == 3 ? &record.threeDayAnalytic
                 : day == 2 ? &record.twoDayAnalytic
                            : nullptr;
    if (!sent || *sent) return;
    *sent = true;
    // The flag is saved before the event is sent, so a further call for the same day finds it set
    // and returns.
    game.setAnalyticsRecord(record);
    const std::string name = fmt::format("login_{}", day);
    attribution(name, name);
}

void MyAnalytic::OutGameAnalytic() {
    GameLink& game = GameLink::current();
    const int days = beApartToLogin();
    OvraThinking::Instance()->Analytic("logout", {{"add_day", days},
                                                  {"online_time", game.onlineSecondsThisRun()},
                                                  {"add_time", game.analyticsRecord().cumulativeOnLineGift}});
}

void MyAnalytic::ShowAdAnalytics(const std::string& eventName) {
    OvraThinking::Instance()->Analytic("qd_ad_show", {{"ad_position_type", rewardedVideo}, {"ad_position", eventName}});
}

void MyAnalytic::AdCompleteAnalytics(const std::string& eventName) {
    OvraThinking::Instance()->Analytic("qd_ad_show_end",
                                       {{"ad_position_type", rewardedVideo}, {"ad_position", eventName}});
}

void MyAnalytic::someDayLookAdAnalytics() {
    const int days = beApartToLogin();
    if (days != installDay && days != dayOne) return;
    GameLink& game = GameLink::current();
    GameLink::AnalyticsRecord record = game.analyticsRecord();
    // A reference into the local copy, so the increment lands in the record that is saved below.
    // Day 0 and day 1 are counted separately.
    int& count = days == dayOne ? record.twoLookAdNumber : record.firstLookAdNumber;
    ++count;
    const int watched = count;
    game.setAnalyticsRecord(record);
    // The count rises by one per call, so each milestone is met once per counter. The tenth video
    // on day 1 sends "qd_ads10" with the token configured under "attribution.qd_ads10_day1"; the
    // day is in the token's name, not in the event's.
    if (contains(videoMilestones, watched))
        attribution(fmt::format("qd_ads{}", watched), fmt::format("qd_ads{}_day{}", watched, days));
}

void MyAnalytic::composeAnalytics(int fishId) {
    // Only even ids from 2 to 20 pass: 8 sends "qd_Lv8", while 9 and 22 send nothing. No sent flag
    // is kept here, so a repeated call with the same id asks for the event again.
    if (fishId < 2 || fishId > lastMilestoneFish || fishId % 2 != 0) return;
    const std::string name = fmt::format("qd_Lv{}", fishId);
    attribution(name, name);
}

void MyAnalytic::guideAnalytics(int guideId) {
    // Each step is reported here with its id shifted by 100, but the attribution event below uses
    // the plain id: step 4 gives guide_id 104 and the name "guide4".
    OvraThinking::Instance()->Analytic("qd_guide", {{"guide_id", guideId + guideEventOffset}});
    if (!contains(guideSteps, guideId)) return;
    const std::string name = fmt::format("guide{}", guideId);
    attribution(name, name);
}

void MyAnalytic::atLineAnalytics() {
    const int days = beApartToLogin();
    GameLink& game = GameLink::current();
    GameLink::AnalyticsRecord record = game.analyticsRecord();
    if (days == installDay) {
        // The counter is in seconds as long as this is called once a second. It equals a milestone
        // on one call only, and the name carries minutes: 600 sends "qd_time10".
        const int seconds = ++record.firstAtLineTime;
        game.setAnalyticsRecord(record);
        if (contains(onlineMilestones, seconds))
            attribution(fmt::format("qd_time{}", seconds / 60), fmt::format("qd_time{}", seconds / 60));
    } else if (days == dayOne) {
        const int seconds = ++record.twoAtLineTime;
        // Set at second 1801, one call after the last milestone at 1800, so that ending the calls
        // on this flag cannot cut off that event. The day 1 names have an A: second 1200 sends
        // "qd_timeA20".
        if (seconds > onlineTrackedUpTo) record.isAtLineOver = true;
        game.setAnalyticsRecord(record);
        if (contains(onlineMilestones, seconds))
            attribution(fmt::format("qd_timeA{}", seconds / 60), fmt::format("qd_timeA{}", seconds / 60));
    } else {
        // From day 2 on no online time is counted, and the flag tells the caller it can stop.
        record.isAtLineOver = true;
        game.setAnalyticsRecord(record);
    }
}

void MyAnalytic::levelUpAnalytics(int fishId) {
    OvraThinking::Instance()->Analytic("qd_levelup", {{"type", boardLevelUp}, {"aflev", fishId}});
}

void MyAnalytic::tierLevelUpAnalytics(int segmentLevel, int experienceGained) {
    // The gained experience travels as text in "aflev": 25 becomes "get_exp:25".
    OvraThinking::Instance()->Analytic(
        "qd_tier_lvup", {{"type", segmentLevel}, {"aflev", fmt::format("get_exp:{}", experienceGained)}});
}

void MyAnalytic::unlockSystemAnalytics(int kind) {
    for (const auto& [id, name] : unlockedSystems) {
        if (id != kind) continue;
        OvraThinking::Instance()->Analytic("qd_unlock_system", {{"system_id", id}, {"system_name", std::string(name)}});
        return;
    }
}
