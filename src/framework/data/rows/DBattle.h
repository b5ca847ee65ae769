#pragma once

#include "framework/data/Data.h"
#include "framework/data/SheetGenCommonFunc.h"

/// One level of a fish within a battle.
struct DBattle : Data {
    static constexpr std::string_view TableName = "DBattle";

    COLUMN(int, maxBlood);
    COLUMN(int, attack);
    COLUMN(int, needExp);
    COLUMN(float, battlespeed);
    COLUMN(float, livespeed);
    COLUMN(float, attackInterval);
    /// What the killer gains.
    COLUMN(int, dieExp);
    /// Life in the meat dropped at death.
    COLUMN(int, meat);
    COLUMN(int, evolution);
    COLUMN(float, scale);
    /// The camera's height.
    COLUMN(int, lensDistance);
    /// The sizes the fish bounces through on reaching the level, in tenths.
    COLUMN(std::string, scaleAni);

    std::vector<int> getScale() const { return SheetGenCommonFunc::GetListInt(scaleAni, ','); }
};
