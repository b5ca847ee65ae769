/*
 * Reaches static members by class path through the installed bridge; the typed templates in the
 * header convert what `call` and `get` return.
 */
#include "services/native/CallAndroid.h"

void CallAndroid::CallStaticFunction(const std::string& classPath, const std::string& methodName,
                                     const NativeArgs& args) {
    // The answer is dropped, so a method returning any kind of value will do.
    call(classPath, methodName, args);
}

NativeValue CallAndroid::call(const std::string& classPath, const std::string& methodName, const NativeArgs& args) {
    return NativeBridge::current().callStaticByPath(classPath, methodName, args);
}

NativeValue CallAndroid::get(const std::string& classPath, const std::string& fieldName) {
    NativeBridge& bridge = NativeBridge::current();
    // Outside the try: when the lookup throws there is no handle to release.
    NativeRef handle = bridge.findClass(classPath);
    try {
        NativeValue value = bridge.getStatic(handle, fieldName);
        bridge.release(handle);
        return value;
    } catch (...) {
        bridge.release(handle);
        throw;
    }
}
