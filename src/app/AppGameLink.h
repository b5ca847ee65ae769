#pragma once

#include "services/GameLink.h"

/// The services' way to the player's record, the rules and the screens, as the game really has them. The analytics
/// fields live in the record, so reading them before it is loaded is a Fault, as any use of the record would be.
class AppGameLink : public GameLink {
public:
    AnalyticsRecord analyticsRecord() override;
    void setAnalyticsRecord(const AnalyticsRecord& record) override;
    int onlineSecondsThisRun() override;

    void countVideoWatched() override;
    void saveRecord() override;
    bool isHaveNoAds() override;
    bool isHaveKing() override;

    int appearInterNumber() override;
    void setAppearInterNumber(int count) override;
    int dailyPushVip() override;
    void setDailyPushVip(int left) override;
    void queueVipOffer() override;

    void showToast(const std::string& key) override;
    void showLobbyAfterIdentityCheck() override;
};
