#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "framework/data/rows/DFestival.h"

/// A row of the festival exchange: a fish skin, an item or a head frame for festival items, a few times at most.
class FestivalItem : public Component {
public:
    /// Filled on every show: the exchanges left change.
    void setData(const DFestival& row, std::function<void(int id)> press);
    bool usedUp() const;

    DFestival FestivalGoodData;

private:
    bool bound_ = false;
    std::function<void(int id)> press_;
};
