/*
 * Calls the analytics entry points and checks which events come out, in what order and with which
 * properties. The fixture installs one recorder in two places, as the sink for product events and
 * as the native class behind the attribution calls, so a test reads both streams from one object.
 * Tests pick the day since the first login by moving the wall clock, and read or rewrite the
 * stored counters through the record that GameLink holds. The last test does without the fixture
 * and checks the size bound of the event file on disk.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scene.h"
#include "services/GameLink.h"
#include "services/adverts/ZelAdsPlugin.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/CloudConnect.h"
#include "services/analytics/MyAnalytic.h"
#include "services/analytics/OvraThinking.h"
#include "services/standins/AnalyticsFile.h"
#include "services/standins/StandInNative.h"
#include "services/standins/StandInThread.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, as the wall clock counts.
constexpr std::int64_t day = 86400;
// This is 2027-01-15 08:00:00 UTC. Eight hours into the day leaves room to add an hour or a minute
// without crossing midnight.
constexpr std::int64_t installed = 1'800'000'000;

/// The product events by name, and the attribution events as "name token".
struct Recorder : AnalyticsSink, StandInClass {
    // Properties are kept for events of any service, the ordered list for "product" alone. A test
    // can therefore find an event of another service in the map though it is missing from the
    // list.
    void send(const std::string& service, const std::string& eventName, const AnalyticsProperties& p) override {
        if (service == "product") product.push_back(eventName);
        properties[eventName] = p;
    }
    // The token is argument 0 and the event name argument 1; they are swapped here so that
    // expectations read "login_2 tkn002".
    NativeValue callStatic(const std::string& method, const NativeArgs& args) override {
        if (method != "ZelAnalyticsUserNew") unknown(method);
        attribution.push_back(arg<std::string>(args, 1, method) + " " + arg<std::string>(args, 0, method));
        return {};
    }
    // In order of arrival with repeats kept, so a test sees an event that was sent twice.
    std::vector<std::string> product;
    std::vector<std::string> attribution;
    // Holds the latest properties for each name; a second event of the same name overwrites the
    // first.
    std::map<std::string, AnalyticsProperties> properties;
};

class ServicesAnalytics : public testing::Test {
protected:
    ServicesAnalytics() {
        // Day boundaries and the register time would otherwise depend on the time zone of the
        // machine; tzset makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        recorder = std::make_shared<Recorder>();
        native.add(ZelAdsPlugin::ClassPath, recorder);
        NativeBridge::install(&native);
        AnalyticsSink::install(recorder.get());
        // Tokens by event key. For the video milestone the key also names the day: "qd_ads5_day0"
        // and "qd_ads5_day1" hold different tokens, while the event itself goes out as "qd_ads5"
        // on both days.
        Config::overlayText(R"({"attribution":{"login_2":"tkn002","login_3":"tkn003","login_7":"tkn007",
            "qd_ads5_day0":"ads5d0","qd_ads5_day1":"ads5d1","qd_time10":"time10","qd_Lv8":"fish08"}})");
        at(installed);
    }
    // The body runs before the members are destroyed, so neither global pointer outlives its
    // object.
    ~ServicesAnalytics() override {
        AnalyticsSink::install(nullptr);
        NativeBridge::install(nullptr);
    }

    static void at(std::int64_t seconds) { WallClock::setUnixSeconds(seconds); }
    // Returns a copy. A test that changes it has to hand it back with setAnalyticsRecord for the
    // change to count.
    GameLink::AnalyticsRecord record() { return GameLink::current().analyticsRecord(); }
    // Leaves the properties alone; a test that must prove an event was not sent again erases its
    // entry itself.
    void clear() {
        recorder->product.clear();
        recorder->attribution.clear();
    }

    StandInNative native;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(ServicesAnalytics, TheFirstRunRegistersAndLogsIn) {
    MyAnalytic::LoginAnalytic();
    EXPECT_THAT(recorder->product, ElementsAre("qd_init_info", "register", "login"));
    // The reference stays good while later lookups add entries, since a std::map does not move its
    // elements.
    const AnalyticsProperties& login = recorder->properties["login"];
    EXPECT_EQ(std::get<bool>(login.at("is_first_login")), true);
    EXPECT_EQ(std::get<int>(login.at("add_day")), 0);
    EXPECT_EQ(std::get<std::string>(recorder->properties["register"].at("register_time")), "2027-01-15 08:00:00Z");
    // The day of installation is no retention day, so no attribution event goes out with the first
    // login.
    EXPECT_THAT(recorder->attribution, IsEmpty());
    EXPECT_EQ(record().playerFristLoginDay, installed);
}

// The number in an event name counts the day of installation as day 1: a login one day later sends
// login_2, six days later login_7.
TEST_F(ServicesAnalytics, EachRetentionDayIsSentOnceAndOnlyOnItsDay) {
    MyAnalytic::LoginAnalytic();
    const auto loginOn = [&](std::int64_t days) {
        // Clearing first makes each result hold the events of this login alone.
        clear();
        at(installed + days * day + 3600);
        MyAnalytic::LoginAnalytic();
        return recorder->attribution;
    };
    EXPECT_THAT(loginOn(1), ElementsAre("login_2 tkn002"));
    // A second login on the same day is silent, because the event has already gone out.
    EXPECT_THAT(loginOn(1), IsEmpty());
    EXPECT_THAT(loginOn(2), ElementsAre("login_3 tkn003"));
    // Four days after the installation is no milestone, so the login passes without an attribution
    // event.
    EXPECT_THAT(loginOn(4), IsEmpty());
    EXPECT_THAT(loginOn(6), ElementsAre("login_7 tkn007"));
    EXPECT_TRUE(record().sevenDayAnalytic);
    // The list still holds the last login's events: "register" belonged to the first run and does
    // not come back.
    EXPECT_THAT(recorder->product, ElementsAre("qd_init_info", "login"));
}

// The first login after the installation falls two days later, so login_2 has missed its day and
// is not made up for. The further login a minute later also shows that login_3 goes out once.
TEST_F(ServicesAnalytics, APlayerWhoSkipsTheSecondDayNeverSendsIt) {
    MyAnalytic::LoginAnalytic();
    at(installed + 2 * day);
    MyAnalytic::LoginAnalytic();
    at(installed + 2 * day + 60);
    MyAnalytic::LoginAnalytic();
    EXPECT_THAT(recorder->attribution, ElementsAre("login_3 tkn003"));
    EXPECT_FALSE(record().twoDayAnalytic);
}

TEST_F(ServicesAnalytics, TheFifthVideoOfTheFirstTwoDaysIsAMilestoneWithItsDaysToken) {
    MyAnalytic::LoginAnalytic();
    // Six calls but one event: the fifth sends it, and the sixth is past the milestone.
    for (int i = 0; i < 6; ++i) MyAnalytic::someDayLookAdAnalytics();
    EXPECT_THAT(recorder->attribution, ElementsAre("qd_ads5 ads5d0"));
    // The second day has a counter of its own, so five more videos reach the milestone again, this
    // time with the token for day1.
    at(installed + day);
    clear();
    for (int i = 0; i < 5; ++i) MyAnalytic::someDayLookAdAnalytics();
    EXPECT_THAT(recorder->attribution, ElementsAre("qd_ads5 ads5d1"));
    // From the third day on neither counter moves: they stay at the 6 and 5 videos of the first
    // two days.
    at(installed + 2 * day);
    MyAnalytic::someDayLookAdAnalytics();
    EXPECT_EQ(record().firstLookAdNumber, 6);
    EXPECT_EQ(record().twoLookAdNumber, 5);
}

TEST_F(ServicesAnalytics, OnlineMilestonesFallOnTheExactSecond) {
    MyAnalytic::LoginAnalytic();
    GameLink::AnalyticsRecord nearly = record();
    // Starting at 598 lets three calls cross the milestone instead of hundreds. One event in all
    // shows that calls after it do not repeat it.
    nearly.firstAtLineTime = 598;
    GameLink::current().setAnalyticsRecord(nearly);
    for (int i = 0; i < 3; ++i) MyAnalytic::atLineAnalytics();
    EXPECT_THAT(recorder->attribution, ElementsAre("qd_time10 time10"));

    at(installed + day);
    nearly = record();
    // The second day counts in twoAtLineTime. One call from 1800 ends the counting, which
    // isAtLineOver records.
    nearly.twoAtLineTime = 1800;
    GameLink::current().setAnalyticsRecord(nearly);
    MyAnalytic::atLineAnalytics();
    EXPECT_TRUE(record().isAtLineOver);
}

// Unlike the login milestones, a fish milestone is sent again on each call: level 8 twice gives
// two events, while 7 and 22 give none. The guide step is sent with 100 added, so step 2 becomes
// 102.
TEST_F(ServicesAnalytics, FishAndTutorialMilestones) {
    MyAnalytic::composeAnalytics(7);
    MyAnalytic::composeAnalytics(8);
    MyAnalytic::composeAnalytics(8);
    MyAnalytic::composeAnalytics(22);
    MyAnalytic::guideAnalytics(2);
    EXPECT_THAT(recorder->attribution, ElementsAre("qd_Lv8 fish08", "qd_Lv8 fish08"));
    EXPECT_THAT(recorder->product, ElementsAre("qd_guide"));
    EXPECT_EQ(std::get<int>(recorder->properties["qd_guide"].at("guide_id")), 102);
}

TEST_F(ServicesAnalytics, TheBoardTheTierAndEveryUnlockedSystemHaveTheirEvents) {
    MyAnalytic::levelUpAnalytics(17);
    EXPECT_EQ(std::get<int>(recorder->properties["qd_levelup"].at("type")), 1);
    EXPECT_EQ(std::get<int>(recorder->properties["qd_levelup"].at("aflev")), 17);
    // Here "aflev" is a text, "get_exp:35", whereas the board's level-up sends it as an int.
    // std::get throws on the wrong alternative, so these lines check the type as well as the
    // value.
    MyAnalytic::tierLevelUpAnalytics(4, 35);
    EXPECT_EQ(std::get<int>(recorder->properties["qd_tier_lvup"].at("type")), 4);
    EXPECT_EQ(std::get<std::string>(recorder->properties["qd_tier_lvup"].at("aflev")), "get_exp:35");
    // The count at the end must cover the unlock events alone, without the two level-up events
    // above.
    clear();

    // The numbers have gaps: 7 and 8 have no name and so must send nothing.
    const std::map<int, std::string> systems = {{1, "task"},      {2, "7-days"}, {3, "talent"},    {4, "rankinglist"},
                                                {5, "turntable"}, {6, "live"},   {9, "boulder"},   {10, "star"},
                                                {11, "rocket"},   {12, "scene"}, {13, "removeADS"}};
    // The range runs past both ends of the table, so -1, 0, 14 and 15 are tried along with the
    // gaps 7 and 8.
    for (int kind = -1; kind <= 15; ++kind) {
        // Without this the entry of the previous kind would still be there and a silent kind would
        // look as if it had sent something.
        recorder->properties.erase("qd_unlock_system");
        MyAnalytic::unlockSystemAnalytics(kind);
        const auto named = systems.find(kind);
        if (named == systems.end()) {
            EXPECT_FALSE(recorder->properties.contains("qd_unlock_system")) << kind;
            continue;
        }
        const AnalyticsProperties& sent = recorder->properties.at("qd_unlock_system");
        EXPECT_EQ(std::get<int>(sent.at("system_id")), kind);
        EXPECT_EQ(std::get<std::string>(sent.at("system_name")), named->second);
    }
    // Eleven named systems, eleven events: none was sent twice and no unnamed kind added one.
    EXPECT_EQ(recorder->product.size(), systems.size());
}

TEST_F(ServicesAnalytics, LeavingAndVideosCarryTheirProperties) {
    // Fixes the online time of the run at 754 seconds, so that the logout event has a known value
    // to carry.
    struct Played : GameLink {
        int onlineSecondsThisRun() override { return 754; }
    } played;
    GameLink::install(&played);
    // `played` is already the current link, so the record is read from the same object it is
    // written back to.
    GameLink::AnalyticsRecord gifts = record();
    gifts.playerFristLoginDay = installed;
    gifts.cumulativeOnLineGift = 6;
    played.setAnalyticsRecord(gifts);
    at(installed + 3 * day + 60);
    MyAnalytic::OutGameAnalytic();
    const AnalyticsProperties& logout = recorder->properties["logout"];
    // Three days and a minute after the first login gives 3.
    EXPECT_EQ(std::get<int>(logout.at("add_day")), 3);
    EXPECT_EQ(std::get<int>(logout.at("online_time")), 754);
    // "add_time" carries the count of online gifts, cumulativeOnLineGift, and not a time.
    EXPECT_EQ(std::get<int>(logout.at("add_time")), 6);
    // No further property may slip in beside the three checked above.
    EXPECT_EQ(logout.size(), 3u);
    // `played` is a local of this test and must not stay installed after it.
    GameLink::install(nullptr);

    MyAnalytic::ShowAdAnalytics("criticalmerge");
    MyAnalytic::AdCompleteAnalytics("");
    // std::pair turns the literals into const char*, so both elements have the same type although
    // the texts differ in length, and the braces can form one list. The empty placement is sent on
    // as it is.
    for (const auto& [event, placement] : {std::pair("qd_ad_show", "criticalmerge"), std::pair("qd_ad_show_end", "")}) {
        const AnalyticsProperties& shown = recorder->properties[event];
        EXPECT_EQ(std::get<std::string>(shown.at("ad_position_type")), "激励视频") << event;
        EXPECT_EQ(std::get<std::string>(shown.at("ad_position")), placement) << event;
        EXPECT_EQ(shown.size(), 2u) << event;
    }
}

TEST_F(ServicesAnalytics, TheHostedServiceDropsEventsBeforeItStarts) {
    CloudConnect::LogEvent("early", {{"level", "3"}});
    // The recorder keeps properties whatever the service, so a missing entry means that the event
    // did not reach the sink at all.
    EXPECT_FALSE(recorder->properties.contains("early"));
    // A plain number is an optional sign and digits with at most one point, which may stand first
    // or last. At least one digit is needed, and exponents, letters and spaces are refused.
    for (const char* number : {"3", "-2.5", "+.5", "7."}) EXPECT_TRUE(CloudConnect::isPlainNumber(number)) << number;
    for (const char* text : {"", "-", ".", "1.2.3", "1e5", "12a", " 1"})
        EXPECT_FALSE(CloudConnect::isPlainNumber(text)) << text;
}

TEST_F(ServicesAnalytics, TheHeartbeatGoesHalfAMinuteInAndThenEveryFiveMinutesOfPlay) {
    OvraThinking::Instance()->Init();
    recorder->product.clear();
    const auto beatsAfter = [&](double seconds) {
        // Play advances in frames of a quarter second. The small tolerance in the loop keeps a
        // rounding remainder from adding one more frame.
        const double until = Clock::time() + seconds;
        while (Clock::time() + 1e-6 < until) Scene::runFrame(0.25);
        return std::ranges::count(recorder->product, "current_online");
    };
    // The list is not cleared between calls, so the counts add up: none at 29.5 s, one at 30.5 s,
    // still one at 329.5 s and two at 330.5 s.
    EXPECT_EQ(beatsAfter(29.5), 0);
    EXPECT_EQ(beatsAfter(1), 1);
    EXPECT_EQ(beatsAfter(299), 1);
    EXPECT_EQ(beatsAfter(1), 2);
}

TEST(ServicesAnalyticsFile, StaysWithinTwiceItsBoundAndKeepsTheNewest) {
    TempFolder profile;
    AnalyticsFile file(profile.path(), 1000);
    // Two hundred events are far more than two files of 1000 bytes can hold, so the oldest must be
    // dropped along the way.
    for (int i = 0; i < 200; ++i) file.send("product", "beat", {{"n", i}, {"name", std::string("鱼")}});
    StandInThread::instance().drain();
    EXPECT_LE(std::filesystem::file_size(file.file()), 1000u);
    EXPECT_LE(std::filesystem::file_size(file.olderFile()), 1000u);
    std::ifstream in(file.file());
    std::string line;
    // Each line is one JSON object and the newest stands last, so after the loop this holds the
    // event with n = 199.
    std::string last;
    while (std::getline(in, line)) last = line;
    const nlohmann::json newest = nlohmann::json::parse(last);
    EXPECT_EQ(newest["properties"]["n"], 199);
    EXPECT_EQ(newest["service"], "product");
    StandInThread::instance().stop();
}

}  // namespace
