/*
 * Caches the bridge's activity; a null answer is asked for again.
 */
#include "services/native/AndroidUtils.h"

NativeRef AndroidUtils::CurrentActivity() {
    if (!_currentActivity) _currentActivity = NativeBridge::current().currentActivity();
    return _currentActivity;
}
