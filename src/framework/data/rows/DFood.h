#pragma once

#include "framework/data/Data.h"

/// A kind of prey or school fish.
struct DFood : Data {
    static constexpr std::string_view TableName = "DFood";

    COLUMN(int, type);
    COLUMN(int, speed);
    COLUMN(int, exp);
    /// Life gained by eating it, in a battle and in survival.
    COLUMN(int, blood);
    COLUMN(int, LiveBlood);
    COLUMN(int, beEaten);
    COLUMN(int, weight);
    COLUMN(std::string, role);
};
