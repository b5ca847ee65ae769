#pragma once

#include "services/native/NativeBridge.h"

/// The app's activity on the phone's side, fetched once and kept.
class AndroidUtils {
public:
    static NativeRef CurrentActivity();

private:
    static inline NativeRef _currentActivity;
};
