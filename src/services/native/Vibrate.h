#pragma once

#include <cstdint>

/// Vibration, behind the player's switch. The switch is on by default and is read from the stored settings once.
class Vibrate {
public:
    static constexpr const char* PP_VIBRATE_KEY = "IsVibrate";

    static bool IsVibrate();
    static void setIsVibrate(bool on);

    static void Start(std::int64_t milliseconds);
    static void Cancel();

private:
    static constexpr int unread = -1;
    static inline int _isVibrate = unread;
};
