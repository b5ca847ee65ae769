#pragma once

#include <memory>
#include <string>

#include "services/native/NativeBridge.h"

/// One class of the phone's side, played by the game itself. Unknown methods and fields throw a Fault, as the other
/// side's failures reach us.
class StandInClass {
public:
    virtual ~StandInClass() = default;

    virtual NativeValue callStatic(const std::string& method, const NativeArgs& args);
    /// The state of a new object.
    virtual std::shared_ptr<void> construct(const NativeArgs& args);
    virtual NativeValue call(void* state, const std::string& method, const NativeArgs& args);
    virtual NativeValue getStatic(const std::string& field);
    virtual void setStatic(const std::string& field, const NativeValue& value);
    virtual void setField(void* state, const std::string& field, const NativeValue& value);

protected:
    [[noreturn]] void unknown(const std::string& what) const;
    /// Argument `index` as a T, or a Fault naming the method.
    template <class T>
    static T arg(const NativeArgs& args, std::size_t index, const std::string& method);
};

template <class T>
T StandInClass::arg(const NativeArgs& args, std::size_t index, const std::string& method) {
    if (index >= args.size()) return nativeAs<T>(NativeValue(), method.c_str());
    return nativeAs<T>(args[index], method.c_str());
}
