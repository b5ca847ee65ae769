#pragma once

#include "framework/data/Data.h"

/// One spell of the showcase fish's idle swimming.
struct DMainSpeed : Data {
    static constexpr std::string_view TableName = "DMainSpeed";

    COLUMN(float, Speed);
    /// "min,max" seconds.
    COLUMN(std::string, Time);

    /// A random length within `Time`.
    float getTime() const;
};
