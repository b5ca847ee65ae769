#pragma once

#include "framework/data/Data.h"

/// A party weapon.
struct DHorn : Data {
    static constexpr std::string_view TableName = "DHorn";

    COLUMN(std::string, name);
    /// 0 owned, 1 gems, 2 party coins, 3 videos.
    COLUMN(int, getType);
    COLUMN(int, cost);
    COLUMN(int, icon);
    /// When `isUnlock` is set, it takes `unlockNumber` matches of `unlockCost` seconds to go on sale.
    COLUMN(int, isUnlock);
    COLUMN(int, unlockCost);
    COLUMN(int, unlockNumber);
};
