#pragma once

#include "framework/data/Data.h"

/// A task.
struct DTask : Data {
    static constexpr std::string_view TableName = "DTask";

    /// Text keys.
    COLUMN(std::string, name);
    COLUMN(std::string, describe);
    /// 1 daily, 2 achievement, 3 limited-time, 4 festival.
    COLUMN(int, type);
    /// The look the task must be done with, or 0.
    COLUMN(int, fishType);
    COLUMN(int, fishTypeSkin);
    /// What is counted.
    COLUMN(int, taskType);
    /// The target.
    COLUMN(int, param);
    COLUMN(int, rewardType);
    COLUMN(std::string, rewardNumber);
    /// The lowest segment a daily task is drawn for.
    COLUMN(int, limit);
};
