#pragma once

#include <functional>
#include <string>

#include "game/rules/PropInfo.h"

struct DGuide;

/// All that the rules may ask of the windows and the lobby, which lie in layers above them. The application
/// implements it; tests of the rules put a recorder in its place.
class Screens {
public:
    /// For `showNewFish`: whichever fish the player has on.
    static constexpr int currentFish = 10000;

    virtual ~Screens() = default;

    /// A Fault while none is installed.
    static Screens& current();
    /// Not owned. Null removes it.
    static void install(Screens* screens);

    virtual void showLobby() = 0;
    virtual void showBattle(int matchType) = 0;
    /// Queues today's VIP and SVIP perks, for the ones the player holds.
    virtual void runHeldPerks() = 0;

    // Each of these raises `GameEvents::OnPushRun` when the player closes it, or steps a claim-all on.
    /// Grants the items as it opens, and leaves the window below open. `onClose` may be empty.
    virtual void showItems(const PropInfo& items, std::function<void()> onClose) = 0;
    /// `skin` is "fish_skin", or empty for the fish itself. `clearQueue` grants and drops the waiting pop-ups.
    virtual void showNewFish(bool clearQueue, int fishId, const std::string& skin) = 0;
    virtual void showRewardPopup(int popupId) = 0;
    virtual void showHeadFrame(int frameId) = 0;
    /// The same, closing the pass window first.
    virtual void showPassHeadFrame(int frameId) = 0;
    virtual void showAdornment(int adornId) = 0;
    virtual void showCompensation() = 0;
    virtual void showOfflineIncome() = 0;
    virtual void showSignIn() = 0;
    virtual void showVipOffer(bool isPush) = 0;
    virtual void showSvipOffer(bool isPush) = 0;
    virtual void showFestivalOffer() = 0;
    virtual void showTalentStore() = 0;
    virtual void showPassTrackChooser(bool isPush) = 0;

    /// The premium offer for one track of a season from 1 to 4.
    virtual void showPassOffer(int season, int track) = 0;

    virtual void showGuide(const DGuide& step, bool tapAnywhere) = 0;
    virtual void closeGuide() = 0;

    // The lobby's showcase. Adornments are given by `DAdorn::toDataId`; 0 takes one off.
    virtual void showcaseFish(int fishId) = 0;
    virtual void setShowcaseVisible(bool visible) = 0;
    virtual void showcaseHeaddress(int id) = 0;
    virtual void showcasePendant(int id) = 0;
    virtual void showcaseTrailing(int id) = 0;

    /// The rating prompt; `onClose` runs however it is closed.
    virtual void showRating(std::function<void()> onClose) = 0;
    /// Takes away what is left of the last match's roles, as the lobby first shows in a run.
    virtual void clearLastMatch() = 0;

    // The match's windows, which the roles open.
    /// Shows or hides the battle screen's match layer.
    virtual void showBattleMode(bool show) = 0;
    /// The battle and survival revive offer.
    virtual void showRevive() = 0;
    /// The battle's overtime offer, when the clock runs out with two or more bots alive.
    virtual void showOvertime() = 0;
    /// The party revive offer, with the revives left.
    virtual void showPartyRevive(int revivesLeft) = 0;
    /// The settlement of a battle or carnival: 1 a win or time-over, 2 a death; the place from 1. `extra` not 0 resumes
    /// the settlement of the battle before a carnival match.
    virtual void showSettlement(int type, int rank, int extra) = 0;
    virtual void showSurvivalResult() = 0;
    virtual void showPartyResult() = 0;
    virtual void showCarnivalResult() = 0;
};
