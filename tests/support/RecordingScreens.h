/*
 * Records the windows that the game's rules ask for, so that a test can compare them as lines of
 * text. Constructing it installs it as the current Screens, and each request then passes through
 * one helper that joins a name and its values into a line. Taking the lines empties the list, so a
 * test sees just what came since it last looked. Closing a window is left to the test, which calls
 * the kept callback itself.
 */
#pragma once

#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/rows/DGuide.h"
#include "game/Screens.h"
#include "game/rules/Global.h"

/// Stands in for the windows while it lives, noting each request as a line such as "items 2x50 5x3". Like the real
/// item window, it grants a list as it opens.
class RecordingScreens : public Screens {
public:
    RecordingScreens() { install(this); }
    // Leaves no screens installed instead of restoring earlier ones, so two recorders should not
    // overlap.
    ~RecordingScreens() override { install(nullptr); }

    /// The lines since the last call.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

    /// Of the item window opened last.
    std::function<void()> onItemsClosed;
    /// Of the rating prompt opened last.
    std::function<void()> onRatingClosed;

    // Grants each item and notes them all in one line. The amounts are read by the index of the
    // ids, so there must be at least as many amounts as ids.
    void showItems(const PropInfo& items, std::function<void()> onClose) override {
        std::string line = "items";
        for (std::size_t i = 0; i < items.rewardIds.size(); ++i) {
            line += fmt::format(" {}x{}", items.rewardIds[i], items.rewardAmount[i]);
            Global::ItemGetReward(items.rewardIds[i], items.rewardAmount[i]);
        }
        // Noted after the grants, so a window that a grant opens would stand before this line.
        note(line);
        // Kept and not called; a test calls it to act as the player closing the window. The next
        // item window replaces it.
        onItemsClosed = std::move(onClose);
    }
    void showNewFish(bool, int fishId, const std::string& skin) override {
        // An empty skin means a whole new fish, noted by its id. Otherwise only the skin is noted,
        // so "5_2" gives "new skin 5_2".
        skin.empty() ? note("new fish", fishId) : note("new skin", skin);
    }
    void showLobby() override { note("lobby"); }
    void showBattle(int matchType) override { note("battle", matchType); }
    void runHeldPerks() override { note("perks"); }
    void showRewardPopup(int popupId) override { note("popup", popupId); }
    void showHeadFrame(int frameId) override { note("frame", frameId); }
    void showPassHeadFrame(int frameId) override { note("pass frame", frameId); }
    void showAdornment(int adornId) override { note("adornment", adornId); }
    void showCompensation() override { note("compensation"); }
    void showOfflineIncome() override { note("offline"); }
    void showSignIn() override { note("sign-in"); }
    // The flag is left out of the line here and in the other offers, so tests cannot tell a pushed
    // window by it.
    void showVipOffer(bool /*isPush*/) override { note("vip"); }
    void showSvipOffer(bool /*isPush*/) override { note("svip"); }
    void showFestivalOffer() override { note("festival"); }
    void showTalentStore() override { note("talents"); }
    void showPassTrackChooser(bool /*isPush*/) override { note("tracks"); }
    void showPassOffer(int season, int track) override { note("pass offer", season, track); }
    // Booleans are written as words: step 18 with a tap anywhere gives "guide 18 true".
    void showGuide(const DGuide& step, bool tapAnywhere) override { note("guide", step.id, tapAnywhere); }
    void closeGuide() override { note("close guide"); }
    void showcaseFish(int fishId) override { note("showcase", fishId); }
    void setShowcaseVisible(bool visible) override { note("showcase visible", visible); }
    void showcaseHeaddress(int id) override { note("headdress", id); }
    void showcasePendant(int id) override { note("pendant", id); }
    void showcaseTrailing(int id) override { note("trailing", id); }
    void showRating(std::function<void()> onClose) override {
        note("rating");
        onRatingClosed = std::move(onClose);
    }
    void clearLastMatch() override { note("clear match"); }
    void showBattleMode(bool show) override { note("battle mode", show); }
    void showRevive() override { note("revive"); }
    void showOvertime() override { note("overtime"); }
    void showPartyRevive(int revivesLeft) override { note("party revive", revivesLeft); }
    void showSettlement(int type, int rank, int extra) override { note("settlement", type, rank, extra); }
    void showSurvivalResult() override { note("survival result"); }
    void showPartyResult() override { note("party result"); }
    void showCarnivalResult() override { note("carnival result"); }

private:
    // Adds each value after a space, in the order given, so "settlement" with 1, 2 and 0 becomes
    // "settlement 1 2 0". Without values the name stands alone.
    template <class... Args>
    void note(std::string line, const Args&... args) {
        ((line += fmt::format(" {}", args)), ...);
        lines_.push_back(std::move(line));
    }

    std::vector<std::string> lines_;
};
