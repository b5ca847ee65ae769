#pragma once

#include <vector>

#include "framework/data/Data.h"

/// One level of the player as the carnival boss.
struct DBattleBoss : Data {
    static constexpr std::string_view TableName = "DBattleBoss";

    COLUMN(int, needExp);
    COLUMN(float, battlespeed);
    COLUMN(float, scale);
    /// The camera's height.
    COLUMN(int, lensDistance);
    /// The sizes the fish bounces through on reaching the level, in tenths.
    COLUMN(std::string, scaleAni);
    /// The size of the gold and gem bursts.
    COLUMN(float, scaleEffects);

    /// Whole sizes, not tenths.
    std::vector<float> getScale() const;
};
