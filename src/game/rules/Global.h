#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "game/rules/ItemId.h"

class Image;

/// The vocabulary of rewards: what an item id and an amount do to the player's record, and how they look.
class Global {
public:
    /// Applies one item; cosmetics and unknown ids do nothing. `isSave` leaves the lobby's showcase alone. The caller
    /// saves.
    static void ItemGetReward(int id, int amount, bool isSave = false);
    /// Flies the item's icons into its counter, if it has one.
    static void ItemBehavior(int id, int amount = 0);
    /// Shows the item's icon at its own size. A missing one leaves the image as it was.
    static void LoadItemIcon(Image& image, int id);

    /// The `count` items with the highest score, a score being the weight times a draw. The items must differ.
    template <class T>
    static std::vector<T> WeightListToSorting(const std::vector<T>& datas, const std::vector<int>& weights, int count) {
        constexpr int draws = 1000;
        if (weights.size() < datas.size() || count < 0 || count > std::ssize(datas)) {
            fail("cannot pick {} of {} items by {} weights", count, datas.size(), weights.size());
        }
        std::map<T, int> scores;
        for (auto i = datas.size(); i-- > 0;) {
            if (!scores.emplace(datas[i], Random::range(0, draws) * weights[i]).second) {
                fail("a weighted pick was given the same item twice");
            }
        }
        std::vector<T> picked;
        for (const auto& entry : SortByValue(scores)) {
            if (std::ssize(picked) < count) picked.push_back(entry.first);
        }
        return picked;
    }

    /// Highest value first.
    template <class Key>
    static std::vector<std::pair<Key, int>> SortByValue(const std::map<Key, int>& dict) {
        std::vector<std::pair<Key, int>> entries(dict.begin(), dict.end());
        std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.second > b.second; });
        return entries;
    }

    /// Shuffles.
    template <class T>
    static void Disrupt(std::vector<T>& array) {
        for (T& entry : array) std::swap(entry, Random::pick(array));
    }
};
