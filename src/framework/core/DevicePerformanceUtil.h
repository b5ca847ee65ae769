#pragma once

/// Rates the device from 0 (weakest) to 5 from its memory, so that the root object can lower the graphics quality on
/// weak devices. Integrated graphics of the most common laptop vendor always rate 1: they share the system memory,
/// so their reported size says little.
class DevicePerformanceUtil {
public:
    static constexpr int integratedGraphicsVendorId = 0x8086;

    /// The smaller of the current device's graphics-memory tier and system-memory tier.
    static int GetDevicePerformanceLevel();
};
