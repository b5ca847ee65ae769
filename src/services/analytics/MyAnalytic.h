#pragma once

#include <string>

/// The game's analytics vocabulary. The counters and the flags that make an event go out only once are in the player
/// record, which must be loaded.
class MyAnalytic {
public:
    /// Whole days since the first login, which is now if there was none: 0 on the day of installing.
    static int beApartToLogin();

    /// Once per run, when the player's data is ready.
    static void LoginAnalytic();
    static void InitPlayerInfo();
    /// The retention event of the player's 2nd, 3rd or 7th day.
    static void loginAnalytic(int day);
    static void OutGameAnalytic();

    static void ShowAdAnalytics(const std::string& eventName);
    static void AdCompleteAnalytics(const std::string& eventName);
    /// Counts a video watched to its end.
    static void someDayLookAdAnalytics();

    /// Whenever the highest fish is written.
    static void composeAnalytics(int fishId);
    /// When a tutorial step ends.
    static void guideAnalytics(int guideId);
    /// Once per second of play, until `UserData::isAtLineOver`.
    static void atLineAnalytics();

    /// When the merge board reaches a new highest fish.
    static void levelUpAnalytics(int fishId);
    /// When the battle's settlement shows the segment experience a match brought.
    static void tierLevelUpAnalytics(int segmentLevel, int experienceGained);
    /// When the reward pop-up announces a system unlocked. Kinds that are not a system (7, 8 and unknown) send
    /// nothing.
    static void unlockSystemAnalytics(int kind);
};
