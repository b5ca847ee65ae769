/*
 * Gates vibration calls on a cached setting, which is -1 until first read and 0 or 1 once set
 * here.
 */
#include "services/native/Vibrate.h"

#include "engine/core/Settings.h"
#include "services/native/VeyNativeUtils.h"

bool Vibrate::IsVibrate() {
    if (_isVibrate == unread) _isVibrate = Settings::getInt(PP_VIBRATE_KEY, 1);
    return _isVibrate > 0;
}

void Vibrate::setIsVibrate(bool on) {
    // The cache changes along with the stored value, so the next `Start` follows it without a new
    // read.
    _isVibrate = on ? 1 : 0;
    Settings::setInt(PP_VIBRATE_KEY, _isVibrate);
}

void Vibrate::Start(std::int64_t milliseconds) {
    if (IsVibrate()) VeyNativeUtils::VibrateStart(milliseconds);
}

void Vibrate::Cancel() {
    if (IsVibrate()) VeyNativeUtils::VibrateCancel();
}
