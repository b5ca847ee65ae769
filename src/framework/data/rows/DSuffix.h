#pragma once

#include "framework/data/Data.h"

/// The suffix of a digit group of big numbers; id 1 is thousands.
struct DSuffix : Data {
    static constexpr std::string_view TableName = "DSuffix";

    COLUMN(std::string, Order);
    /// The power of ten it stands for.
    COLUMN(int, Indes);
};
