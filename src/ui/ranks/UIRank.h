#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/windows/UIWindow.h"

class Node;
struct RankData;
struct UDPartyRank;

/// The leaderboards: three local boards of 50 rows, the weekly star-level ladder, the party league and the weekly
/// survival times. The rows are the player record's own (the ladder and the league keep them up); this window only
/// brings the player's own ladder entry up to date, sorts the board in place (equal values in no set order) and
/// draws it, with a pinned row below the list that repeats the player's place. The tab chosen is kept for the run;
/// an empty league sends a reopening back to the level tab. While shown, the league's countdown ticks once a second,
/// and stands at zero once the league has ended; it stops while another window hides this one, and picks up again,
/// up to date, when this one comes back.
class UIRank : public UIWindow {
public:
    class Item;

    enum Tab { Level = 1, Party = 2, Live = 3 };
    static constexpr int rowCount = 50;

    void show() override;
    void close() override;

    void OnTypeOpsChangeLevel();
    void OnTypeOpsChangeParty();
    void OnTypeOpsChangeLive();
    void OnClickCloseButton();

    int curRankChoice() const { return curRankChoice_; }
    const std::vector<Item*>& rankItemList() const { return rankItemList_; }
    Item& userItem() const { return *userItem_; }
    /// The seconds the countdown shows: until the league settles, never below zero.
    static int secondsToSettlement();

private:
    void init() override;
    /// The tab's sound, mark, notes and board.
    void OnTypeOpsChange(int tab);
    void drawMarks();
    void UpdateRank();
    void showPartyRank();
    void drawCountdown();
    void startCountdown();
    void onEnable() override;
    void onDisable() override;
    static bool partyIsEmpty();

    int curRankChoice_ = Level;
    std::vector<Item*> rankItemList_;
    Item* userItem_ = nullptr;
    Handle<Node> refreshTime_;
    Handle<Node> countTime_;
};
