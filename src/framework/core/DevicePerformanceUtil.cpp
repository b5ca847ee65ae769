/*
 * Counts the floors that each memory size reaches and takes the smaller count, so plenty of one
 * memory cannot make up for little of the other.
 */
#include "framework/core/DevicePerformanceUtil.h"

#include <algorithm>
#include <array>

#include "engine/core/Device.h"

namespace {

/// The least memory, in megabytes, of tiers 1 to 5; below the first is tier 0.
constexpr std::array<int, 5> graphicsTierFloors{1000, 2000, 2500, 3200, 4000};
constexpr std::array<int, 5> systemTierFloors{2000, 4000, 5000, 6400, 8000};

int tierOf(int megabytes, const std::array<int, 5>& floors) {
    // A size equal to a floor has reached it: 2500 MB of graphics memory is tier 3.
    return static_cast<int>(std::upper_bound(floors.begin(), floors.end(), megabytes) - floors.begin());
}

}  // namespace

int DevicePerformanceUtil::GetDevicePerformanceLevel() {
    const Device& device = Device::current();
    if (device.graphicsVendorId == integratedGraphicsVendorId) return 1;
    return std::min(tierOf(device.graphicsMemoryMb, graphicsTierFloors),
                    tierOf(device.systemMemoryMb, systemTierFloors));
}
