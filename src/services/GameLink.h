#pragma once

#include <cstdint>
#include <string>

/// What the services need of the game's rules, record and screens, which lie beside this layer rather than below it.
/// The application installs the game's own; until it does, a quiet one answers that keeps the analytics counters in
/// memory, counts nothing and shows nothing, so that the services still run in tests and tools.
class GameLink {
public:
    /// The analytics fields of the player record, read and written as one.
    struct AnalyticsRecord {
        /// Unix seconds of the first login; 0 or less when unset.
        std::int64_t playerFristLoginDay = 0;
        bool twoDayAnalytic = false;
        bool threeDayAnalytic = false;
        bool sevenDayAnalytic = false;
        int firstLookAdNumber = 0;
        int twoLookAdNumber = 0;
        int firstAtLineTime = 0;
        int twoAtLineTime = 0;
        bool isAtLineOver = false;
        int cumulativeLookAdGift = 0;
        int cumulativeOnLineGift = 0;
        std::string Name;
        /// The leave time of the last save, as "u" text: "2027-03-01 10:00:00Z".
        std::string lastOffLineTime;
    };

    virtual ~GameLink() = default;

    static GameLink& current();
    /// Not owned. Null puts the quiet one back.
    static void install(GameLink* link);

    virtual AnalyticsRecord analyticsRecord();
    virtual void setAnalyticsRecord(const AnalyticsRecord& record);
    /// Seconds played in this run.
    virtual int onlineSecondsThisRun();

    /// Progress 1 on the watch-an-advert task.
    virtual void countVideoWatched() {}
    /// Saves the player record, as before every video.
    virtual void saveRecord() {}
    /// The SVIP perk: videos are skipped and granted at once.
    virtual bool isHaveNoAds() { return false; }
    /// Star level 300 or more: no interstitials.
    virtual bool isHaveKing() { return false; }

    /// Interstitials closed since the last VIP offer pop-up (per run).
    virtual int appearInterNumber() { return appearInterNumber_; }
    virtual void setAppearInterNumber(int count) { appearInterNumber_ = count; }
    /// VIP offer pop-ups left today.
    virtual int dailyPushVip() { return 0; }
    virtual void setDailyPushVip(int /*left*/) {}
    /// Queues the VIP offer pop-up.
    virtual void queueVipOffer() {}

    /// The short notice at the bottom of the screen, by text key.
    virtual void showToast(const std::string& /*key*/) {}
    /// After the identity check stored a verdict: the lobby's showcase and main screen come back.
    virtual void showLobbyAfterIdentityCheck() {}

private:
    AnalyticsRecord record_;
    int appearInterNumber_ = 0;
};
