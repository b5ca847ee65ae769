#pragma once

#include "engine/core/Device.h"

/// What the layout knows of the screen.
struct ScreenSize {
    static constexpr float TabletInches = 7;

    /// A tablet: a screen diagonal of seven inches or more.
    static bool isLarge() {
        const Device& device = Device::current();
        return isLarge(device.screenSize, device.dpi());
    }
    static bool isLarge(glm::ivec2 pixels, float dotsPerInch) {
        return glm::length(Vec2(pixels)) / dotsPerInch >= TabletInches;
    }
};
