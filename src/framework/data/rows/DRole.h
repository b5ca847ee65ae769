#pragma once

#include "framework/data/Data.h"

/// An ordinary fish as a fighter. The row count bounds merging and evolution; a match takes its numbers from DBattle.
struct DRole : Data {
    static constexpr std::string_view TableName = "DRole";

    COLUMN(std::string, name);
    COLUMN(std::string, synthesisText);
    COLUMN(std::string, battlespeed);
    COLUMN(float, livespeed);
    COLUMN(int, maxBlood);
    COLUMN(int, needExp);
    COLUMN(int, attack);
    COLUMN(std::string, attackInterval);
    COLUMN(int, dieExp);
    COLUMN(int, meat);
    COLUMN(int, evolutionNumber);
    COLUMN(std::string, lensDistance);

    float moveSpeed() const { return parseFloat(battlespeed); }
    float getAttackInterval() const { return parseFloat(attackInterval); }
    float getLensDistance() const { return parseFloat(lensDistance); }
};
