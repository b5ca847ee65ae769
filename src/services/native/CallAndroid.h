#pragma once

#include <string>

#include "services/native/NativeBridge.h"

/// Static methods and fields of any class on the phone's side, by path. The class handle is given back whatever
/// happens; a failure is passed on.
class CallAndroid {
public:
    static void CallStaticFunction(const std::string& classPath, const std::string& methodName,
                                   const NativeArgs& args = {});
    template <class Result>
    static Result CallStaticFunction(const std::string& classPath, const std::string& methodName,
                                     const NativeArgs& args = {}) {
        return nativeAs<Result>(call(classPath, methodName, args), "a static call");
    }
    template <class Result>
    static Result GetStaticVariable(const std::string& classPath, const std::string& fieldName) {
        return nativeAs<Result>(get(classPath, fieldName), "a static field");
    }

private:
    static NativeValue call(const std::string& classPath, const std::string& methodName, const NativeArgs& args);
    static NativeValue get(const std::string& classPath, const std::string& fieldName);
};
