/*
 * Tells the time from the device until one is set, then from that value plus the real time passed
 * since.
 */
#include "engine/core/WallClock.h"

#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"

namespace {

struct Setting {
    std::int64_t unixSeconds;
    double realTime;
};

std::optional<Setting> setting;

}  // namespace

std::int64_t WallClock::unixSeconds() {
    if (!setting) return std::time(nullptr);
    // The cast cuts off fractions, so the tolerance lets a difference just short of 3 seconds
    // count as 3.
    return setting->unixSeconds + static_cast<std::int64_t>(Clock::realTime() - setting->realTime + timeTolerance);
}

void WallClock::set(DateTime localTime) {
    setUnixSeconds(localTime.unixFromLocal());
}

void WallClock::setUnixSeconds(std::int64_t seconds) {
    setting = Setting{seconds, Clock::realTime()};
}
