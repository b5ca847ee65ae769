#pragma once

#include "engine/core/DateTime.h"

/// The date and time of day: the device's, until someone sets it.
class WallClock {
public:
    static std::int64_t unixSeconds();
    static DateTime now() { return DateTime::local(unixSeconds()); }

    /// Leaves the device's clock: from here on the date moves with the frames' real time.
    static void set(DateTime localTime);
    static void setUnixSeconds(std::int64_t seconds);
};
