#pragma once

#include "framework/data/Data.h"

/// A segment of the ladder.
struct DSegment : Data {
    static constexpr std::string_view TableName = "DSegment";

    /// Text keys.
    COLUMN(std::string, name);
    COLUMN(std::string, describe);
    COLUMN(std::string, showName);
    /// The star at which the next segment starts.
    COLUMN(int, star);
    /// The star at which this one starts.
    COLUMN(int, showStar);
    COLUMN(int, taskType);
    /// The DBehavior ids of the nine rivals.
    COLUMN(std::string, robotID);
    COLUMN(int, iconID);
    COLUMN(int, Romanicon);
    COLUMN(std::string, RomanLevel);
    COLUMN(std::string, color);
};
