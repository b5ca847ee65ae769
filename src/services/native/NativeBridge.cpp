/*
 * Holds the installed bridge and the helpers built on its virtual calls. A caller gets the bridge
 * from `current`, makes a call by class path or on an object, and unpacks the answer with
 * `nativeAs`. The bridge pointer is atomic because calls may come from several threads.
 */
#include "services/native/NativeBridge.h"

#include <atomic>

#include "engine/core/Fault.h"

namespace {

std::atomic<NativeBridge*> installedBridge{nullptr};

}  // namespace

NativeBridge& NativeBridge::current() {
    NativeBridge* bridge = installedBridge.load();
    if (!bridge) fail("the native side is not installed");
    return *bridge;
}

bool NativeBridge::installed() {
    return installedBridge.load() != nullptr;
}

void NativeBridge::install(NativeBridge* bridge) {
    installedBridge.store(bridge);
}

NativeValue NativeBridge::callStaticByPath(const std::string& classPath, const std::string& method,
                                           const NativeArgs& args) {
    // Each path below releases this handle once: after the answer is in hand, or before the
    // exception goes on.
    NativeRef handle = findClass(classPath);
    try {
        NativeValue answer = callStatic(handle, method, args);
        release(handle);
        return answer;
    } catch (...) {
        release(handle);
        throw;
    }
}

template <class T>
T nativeAs(const NativeValue& value, const char* what) {
    // The kind must match exactly, with no conversion: a value held as 32 bits and asked for as 64
    // is a Fault.
    if (const T* held = std::get_if<T>(&value)) return *held;
    fail("the native side answered {} with another kind of value", what);
}

// The template body lives here, so other sources can link only against the types listed; a new one
// needs its own line.
template bool nativeAs<bool>(const NativeValue&, const char*);
template std::int32_t nativeAs<std::int32_t>(const NativeValue&, const char*);
template std::int64_t nativeAs<std::int64_t>(const NativeValue&, const char*);
template std::string nativeAs<std::string>(const NativeValue&, const char*);
template NativeRef nativeAs<NativeRef>(const NativeValue&, const char*);
template std::shared_ptr<NativeProxy> nativeAs<std::shared_ptr<NativeProxy>>(const NativeValue&, const char*);
