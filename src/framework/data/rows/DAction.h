#pragma once

#include "framework/data/Data.h"

/// One thing a bot may decide to do.
struct DAction : Data {
    static constexpr std::string_view TableName = "DAction";

    COLUMN(int, actionType);
    /// The threshold, odds or seconds, by type.
    COLUMN(int, actionValue);
    COLUMN(int, sprintPercent);
    /// Seconds; party only.
    COLUMN(float, sprintTime);
    COLUMN(float, sprintCD);
    COLUMN(float, skillsCD);
};
