#pragma once

#include "framework/data/Data.h"

/// One step of survival's schedule.
struct DLive : Data {
    static constexpr std::string_view TableName = "DLive";

    /// Seconds into the run.
    COLUMN(float, time);
    /// "min:max,near:far", or "0".
    COLUMN(std::string, obstacle);
    COLUMN(std::string, festivalCandy);
    /// "min:max,duration", or "0".
    COLUMN(std::string, shark);
    /// Added to the speed of the player and the chasers; 0 keeps the last value.
    COLUMN(float, speedUp);
};
