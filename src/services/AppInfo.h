#pragma once

#include <string>

/// How this build and this installation name themselves to outside services.
class AppInfo {
public:
    static std::string version();
    static std::string packageId();
    /// Made up on first use and kept in the stored settings; it says nothing about the machine.
    static std::string deviceId();
    static std::string deviceName();
};
