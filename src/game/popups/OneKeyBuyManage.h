#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/core/MBSingleton.h"

class RewardTotals;
struct RewardEntry;

/// The items of one list window of a claim-all.
struct CollectionsInfo {
    std::vector<int> showIds;
    std::vector<int> showNums;
};

/// The pass's claim-all: takes every reward of a track at once and shows them as a short run of windows, each of
/// which calls `popupOneKey` as it closes.
class OneKeyBuyManage : public MBSingleton<OneKeyBuyManage> {
public:
    void initOneKeyReward(int passcheckId);
    /// Applies the cosmetics among these reward texts, adds up the rest and starts the windows.
    void integrationAllReward(const std::vector<std::string>& allReward);
    void specificAllocation(const RewardTotals& rewards);
    /// Shows the next window, or ends the run.
    void popupOneKey();
    /// A list is granted only when its window opens, so whoever saves on the way out calls this first.
    void grantUnshownLists();

private:
    enum class Popup { FirstList, SecondList, FishSkin, HeadFrame, Adornment };

    bool takeCosmetic(const RewardEntry& entry, RewardTotals& totals);

    CollectionsInfo oneKeyRewardOne;
    CollectionsInfo oneKeyRewardTwo;
    int fishSkinReward = 0;
    /// "fish_skin", or empty.
    std::string fishSkinIndex;
    int headFrame = 0;
    int adornRewardId = 0;
    std::deque<Popup> popupUIs;
};
