#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// The schedule of the limited-time tasks: they are drawn anew after each Tuesday, Thursday and Sunday, local time.
class MyPassCheckLogic {
public:
    /// Draws them if their time is up and a pass season is running.
    static void RefreshLimitTask();
    /// The last second of the current period, in Unix seconds.
    static std::int64_t getPartySettlementTime();
    /// The days from `today` to the period's last day. Notes the period's length in the player's record.
    static int getNextSettlementDay(Weekday today);
};
