#pragma once

#include <vector>

/// A list of rewards: item ids and their amounts, index by index.
struct PropInfo {
    std::vector<int> rewardIds;
    std::vector<int> rewardAmount;

    void add(int id, int amount) {
        rewardIds.push_back(id);
        rewardAmount.push_back(amount);
    }
    bool empty() const { return rewardIds.empty(); }
    bool operator==(const PropInfo&) const = default;
};
