#pragma once

#include "framework/data/Data.h"

/// A fish's pose in the harpoon showcase.
struct DFishHarpoon : Data {
    static constexpr std::string_view TableName = "DFishHarpoon";

    /// The fish id.
    COLUMN(int, preId);
    COLUMN(float, scale);
    COLUMN(float, Px);
    COLUMN(float, Py);
    COLUMN(float, Pz);
    COLUMN(float, Rx);
    COLUMN(float, Ry);
    COLUMN(float, Rz);
};
