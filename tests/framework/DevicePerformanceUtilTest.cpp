/*
 * Writes made-up hardware figures into the shared Device and checks the performance level worked
 * out from them, case by case.
 */
#include "framework/core/DevicePerformanceUtil.h"

#include <gmock/gmock.h>

#include "engine/core/Device.h"

namespace {

struct Machine {
    int vendorId;
    int graphicsMb;
    int systemMb;
    int level;
};

TEST(DevicePerformanceUtilTest, TheWeakerMemoryDecidesExceptOnIntegratedGraphics) {
    // The lower of the two memory levels wins: 4096 MB of graphics memory would allow 5, but 6000
    // MB of system memory holds it to 3. Vendor 0x8086 gets 1 whatever its memory.
    const Machine machines[] = {
        {0x8086, 8000, 16000, 1}, {0x8086, 500, 1000, 1},  {0x10de, 4096, 6000, 3}, {0x10de, 4000, 8000, 5},
        {0x10de, 3999, 7999, 4},  {0x10de, 3200, 9000, 4}, {0x10de, 2499, 9000, 2}, {0x10de, 8000, 1999, 0},
        {0x10de, 999, 8000, 0},   {0x10de, 1000, 2000, 1}, {0x10de, 2500, 5000, 3}, {0x10de, 6000, 4999, 2},
    };
    for (const Machine& machine : machines) {
        Device& device = Device::current();
        device.graphicsVendorId = machine.vendorId;
        device.graphicsMemoryMb = machine.graphicsMb;
        device.systemMemoryMb = machine.systemMb;
        EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(), machine.level)
            << machine.vendorId << " " << machine.graphicsMb << " " << machine.systemMb;
    }
}

}  // namespace
