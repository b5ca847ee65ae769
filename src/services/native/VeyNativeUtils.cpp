/*
 * Sends each request by method name to one lazily made object on the other side. Only `GetMac`
 * uses the answer, which must be a string.
 */
#include "services/native/VeyNativeUtils.h"

#include "services/native/AndroidUtils.h"

NativeRef VeyNativeUtils::AndroidUtils() {
    // The leading `::` is needed, since inside this class the plain name means this method. If
    // construction throws, nothing is kept and the next call tries again.
    if (!_androidUtils)
        _androidUtils = NativeBridge::current().construct(ClassPath, {::AndroidUtils::CurrentActivity()});
    return _androidUtils;
}

void VeyNativeUtils::VibrateStart(std::int64_t milliseconds) {
    NativeBridge::current().call(AndroidUtils(), "VibrateStart", {milliseconds});
}

void VeyNativeUtils::VibrateCancel() {
    NativeBridge::current().call(AndroidUtils(), "VibrateCancel", {});
}

void VeyNativeUtils::SystemShare(const std::string& title, const std::string& msg) {
    NativeBridge::current().call(AndroidUtils(), "SystemShare", {title, msg});
}

std::string VeyNativeUtils::GetMac() {
    return nativeAs<std::string>(NativeBridge::current().call(AndroidUtils(), "GetMac", {}), "GetMac");
}
