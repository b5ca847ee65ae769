#pragma once

#include "engine/core/Device.h"

/// What the layout knows of the screen.
struct ScreenSize {
    static constexpr float TabletInches = 7;

    /// A tablet: a screen diagonal of seven inches or more.
    static bool isLarge() {
        const Device& device = Device::current();
        return glm::length(Vec2(device.screenSize)) / device.dpi() >= TabletInches;
    }
};
