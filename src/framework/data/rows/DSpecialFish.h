#pragma once

#include "framework/data/rows/DAniSpeed.h"

/// A special fish's clip speeds and its pose in the lobby's showcase.
struct DSpecialFish : DAniSpeed {
    static constexpr std::string_view TableName = "DSpecialFish";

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
    /// The idle swing in the showcase.
    COLUMN(float, autoRotSpeed);
    COLUMN(float, autoRotTime);
    COLUMN(float, autoAngleLeft);
    COLUMN(float, autoAngleRight);
};
