#pragma once

#include "framework/data/Data.h"

/// An ordinary fish's pose in the lobby's showcase.
struct DFishOffset : Data {
    static constexpr std::string_view TableName = "DFishOffset";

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
