#pragma once

#include "framework/data/Data.h"

/// A prize of the raffle.
struct DTurntable : Data {
    static constexpr std::string_view TableName = "DTurntable";

    COLUMN(std::string, name);
    COLUMN(std::string, reward);
    /// A weight, not a percentage.
    COLUMN(int, probability);
};
