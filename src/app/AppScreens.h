/*
 * Declares the Screens implementation that opens the game's windows, with no data members, so that
 * any state lies in the windows and managers it calls. The window classes are named only in the
 * source file, which keeps their headers away from whoever includes this one.
 */
#pragma once

#include "game/Screens.h"

/// Connects the rules to the game's real windows.
class AppScreens : public Screens {
public:
    void showLobby() override;
    void showBattle(int matchType) override;
    void runHeldPerks() override;
    // onClose is taken by value so that it can be moved on to the window.
    void showItems(const PropInfo& items, std::function<void()> onClose) override;
    void showNewFish(bool clearQueue, int fishId, const std::string& skin) override;
    void showRewardPopup(int popupId) override;
    void showHeadFrame(int frameId) override;
    void showPassHeadFrame(int frameId) override;
    void showAdornment(int adornId) override;
    void showCompensation() override;
    void showOfflineIncome() override;
    void showSignIn() override;
    void showVipOffer(bool isPush) override;
    void showSvipOffer(bool isPush) override;
    void showFestivalOffer() override;
    void showTalentStore() override;
    void showPassTrackChooser(bool isPush) override;
    // Seasons 1 to 4 have a window; other numbers are ignored.
    void showPassOffer(int season, int track) override;
    void showGuide(const DGuide& step, bool tapAnywhere) override;
    void closeGuide() override;
    void showcaseFish(int fishId) override;
    void setShowcaseVisible(bool visible) override;
    void showcaseHeaddress(int id) override;
    void showcasePendant(int id) override;
    void showcaseTrailing(int id) override;
    void showRating(std::function<void()> onClose) override;
    void clearLastMatch() override;
    void showBattleMode(bool show) override;
    void showRevive() override;
    void showOvertime() override;
    void showPartyRevive(int revivesLeft) override;
    // Only whether extra is zero matters to the window shown.
    void showSettlement(int type, int rank, int extra) override;
    void showSurvivalResult() override;
    void showPartyResult() override;
    void showCarnivalResult() override;
};
