#pragma once

#include "framework/data/Data.h"

/// One choice of a talent draw.
struct SelectData {
    int talentId = 0;
    int talentLevelIndex = 0;
    std::string talentValue;
};

/// A talent.
struct DTalent : Data {
    static constexpr std::string_view TableName = "DTalent";

    /// Text keys.
    COLUMN(std::string, name);
    COLUMN(std::string, text);
    COLUMN(std::string, textui);
    /// A text key and a number for each of the three qualities, joined by ":".
    COLUMN(std::string, lvDescription);
    COLUMN(std::string, lvNumerical);
    /// How the value is shown.
    COLUMN(int, type);
    COLUMN(float, initialValue);
    COLUMN(int, basics);
};
