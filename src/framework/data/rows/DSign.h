#pragma once

#include "framework/data/Data.h"

/// A day of the seven-day sign-in.
struct DSign : Data {
    static constexpr std::string_view TableName = "DSign";

    COLUMN(std::string, name);
    COLUMN(std::string, reward);
};
