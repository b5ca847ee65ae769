#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

/// What the game may know of the machine it runs on. The platform fills it in; the defaults are a modest phone, which
/// is what tests and the driver get.
struct Device {
    static Device& current();

    /// Pixels. Screen points have their origin at the bottom left.
    glm::ivec2 screenSize{540, 960};
    /// Such as "de_DE", "zh_TW" or "en".
    std::string locale = "en_US";
    int graphicsVendorId = 0;
    int graphicsMemoryMb = 2500;
    int systemMemoryMb = 6000;
    /// 0 is the lowest; the renderer leaves out its costliest touches there.
    int qualityLevel = 2;

    /// Each does nothing where the device has no such thing. A vibration of 0 ms stops a running one.
    std::function<void(int milliseconds)> vibrate = [](int) {};
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
    std::function<void(const std::string& text)> share = [](const std::string&) {};
    std::function<void(bool wanted)> setTextInput = [](bool) {};

    /// That of a phone with this many pixels. A monitor's real density would give every window the tablet layout.
    float dpi() const {
        constexpr float phoneDiagonalInches = 6;
        return glm::length(Vec2(screenSize)) / phoneDiagonalInches;
    }
};

inline Device& Device::current() {
    static Device device;
    return device;
}
