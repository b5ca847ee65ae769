#pragma once

#include "framework/data/Data.h"

/// How fast an ordinary fish's clips play.
struct DAniSpeed : Data {
    static constexpr std::string_view TableName = "DAniSpeed";

    /// Seconds of a quick turn.
    COLUMN(float, turnDelay, 0.5f);
    COLUMN(float, RunSpeed, 1);
    COLUMN(float, AtkSpeed, 1);
    COLUMN(float, WrestleSpeed, 1);
    COLUMN(float, TurnSpeed, 1);
};
