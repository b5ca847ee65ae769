#pragma once

#include "framework/data/Data.h"

/// A step of the tutorial.
struct DGuide : Data {
    static constexpr std::string_view TableName = "DGuide";

    COLUMN(int, type);
    /// The following step, or 0.
    COLUMN(int, next);
    COLUMN(int, isTalk);
    /// The button to press, from the windows' parent.
    COLUMN(std::string, btnPath);
    COLUMN(std::string, tipsText);
};
