#pragma once

#include "framework/data/Data.h"

/// A step on the road of evolution.
struct DStarLevel : Data {
    static constexpr std::string_view TableName = "DStarLevel";

    COLUMN(int, star);
    /// The pop-up of the feature it opens, or 0.
    COLUMN(int, taskType);
    COLUMN(int, rewardIconID);
    COLUMN(std::string, reward);
    COLUMN(std::string, showName);
    COLUMN(int, BottomFrame);
    COLUMN(int, iconID);
    COLUMN(int, Romanicon);
};
