#pragma once

#include "framework/data/Data.h"

/// A rival's name and flag.
struct DCountryName : Data {
    static constexpr std::string_view TableName = "DCountryName";

    COLUMN(int, Country);
    COLUMN(std::string, Name);
};
