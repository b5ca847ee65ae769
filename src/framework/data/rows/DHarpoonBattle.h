#pragma once

#include "framework/data/Data.h"
#include "framework/data/SheetGenCommonFunc.h"

/// One level of a fish within a party match.
struct DHarpoonBattle : Data {
    static constexpr std::string_view TableName = "DHarpoonBattle";

    /// Kills to the next level.
    COLUMN(int, needExp);
    COLUMN(float, battlespeed);
    COLUMN(float, sprintspeed);
    COLUMN(float, fishscale);
    COLUMN(float, harpoonscale);
    /// The camera's height.
    COLUMN(int, lensDistance);
    COLUMN(int, meatNumber);
    /// The sizes the fish bounces through on reaching the level, in tenths.
    COLUMN(std::string, scaleAni);

    std::vector<int> getScale() const { return SheetGenCommonFunc::GetListInt(scaleAni, ','); }
};
