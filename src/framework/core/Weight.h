#pragma once

#include <vector>

/// One choice of a weighted draw.
struct WItem {
    int id = 0;
    int weight = 0;
};

/// Draws an id with odds in proportion to its weight.
class Weight {
public:
    void add(int id, int weight) { items_.push_back({id, weight}); }
    const std::vector<WItem>& items() const { return items_; }

    /// A choice with no weight, or below none, is never drawn. Without any weight at all it is a Fault.
    int pick() const;

private:
    std::vector<WItem> items_;
};
