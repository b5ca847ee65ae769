#pragma once

#include <cstdint>
#include <string>

#include "services/native/NativeBridge.h"

/// The small utility object of our own on the phone's side: vibration, the share sheet and the network address.
/// Main thread only; failures of the other side are passed on.
class VeyNativeUtils {
public:
    static constexpr const char* ClassPath = "com.vey.veylibrary.VeyUtils";

    static void VibrateStart(std::int64_t milliseconds);
    static void VibrateCancel();
    static void SystemShare(const std::string& title, const std::string& msg);
    static std::string GetMac();

    /// Made with the activity on first use and kept.
    static NativeRef AndroidUtils();

private:
    static inline NativeRef _androidUtils;
};
