#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One item of a reward text such as "2:50;1:10,20": its id, and its value cut at "," (one number, two numbers for a
/// range, or a fish and its skin).
struct RewardEntry {
    int id = 0;
    std::vector<std::string> value;

    /// The items of a text, split at `separator`. Design data is trusted: an item without ":" is a Fault.
    static std::vector<RewardEntry> readAll(std::string_view text, char separator = ';');
    /// The same for a text from the player's record, which a damaged save may have spoilt: an item whose id or
    /// numbers do not read is left out, with a log line, and the others are kept.
    static std::vector<RewardEntry> readStored(std::string_view text, char separator = ';');
    /// The first number of the value, also that of an adornment written "27:7:1".
    int first() const;
    /// The value as an amount; two numbers give a draw from the first up to, but not including, the second.
    int drawnAmount() const;
};

/// Amounts added up by item, in the order in which each item first appeared.
class RewardTotals {
public:
    void add(int id, int amount);
    bool has(int id) const;
    int amountOf(int id) const;
    bool empty() const { return totals_.empty(); }
    const std::vector<std::pair<int, int>>& entries() const { return totals_; }

private:
    std::vector<std::pair<int, int>> totals_;
};
