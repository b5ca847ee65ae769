#pragma once

#include <cstdint>
#include <string>

#include "framework/windows/UIWindow.h"

/// The party lobby, over the lobby's sea: the tier entered, the player's league score and the score of the rival just
/// above, the time left in the season, the weapon and start buttons, and the stage (`ShowEquip`) with the fish and its
/// weapon. Start slides the two halves away, swims the fish off and then asks the lobby for the party match; the
/// button takes one press per show, so one match starts, and from that press the lobby opens nothing more; what it
/// opened before is closed as the match starts. The countdown counts down to zero and stays there once the
/// season is over, until the league settles.
class UIPartyShow : public UIWindow {
public:
    static constexpr float slideSeconds = 0.5f;
    static constexpr float slideDistance = 1500;

    void init() override;
    void show() override;

    void OnClickClose();
    void OnClickReward();
    void OnClickStart();
    void OnClickHorn();
    void OnClickRank();
    void OnHarpoonsStart(int step);
    void OnCheckHornChange(int hornId);
    void OnHornRedChange();

    /// The score of the rival one place above the player, or 0 for a player first or not in the league.
    static int transcendScore();
    int surplusTime() const { return surplusTime_; }
    bool isLaunching() const { return launching_; }

protected:
    void onDisable() override;

private:
    void tick();
    void stopCountdown();
    void showScores();
    void closeOpenedWindows();

    int surplusTime_ = 0;
    bool launching_ = false;
};
