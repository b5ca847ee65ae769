#pragma once

#include "framework/data/Data.h"

/// A fish's pose while the player dresses it.
struct DAdornOffset : Data {
    static constexpr std::string_view TableName = "DAdornOffset";

    /// The fish id.
    COLUMN(int, preId);
    /// In hundredths.
    COLUMN(int, scale);
    COLUMN(int, Px);
    COLUMN(int, Py);
    COLUMN(int, Pz);
    COLUMN(int, Rx);
    COLUMN(int, Ry);
    COLUMN(int, Rz);
};
