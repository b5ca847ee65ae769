#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class NativeProxy;

/// An object or a class on the phone's side, held for as long as this side needs it.
struct NativeObject {
    std::string classPath;
    bool isClass = false;
    /// Whatever the phone's side keeps for it.
    std::shared_ptr<void> state;
};
using NativeRef = std::shared_ptr<NativeObject>;

/// What passes between the two sides: nothing, a bool, a boxed 32- or 64-bit integer, a string, an object, or one of
/// our listener proxies.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, NativeRef,
                                 std::shared_ptr<NativeProxy>>;
using NativeArgs = std::vector<NativeValue>;

/// The one way to the phone's own side: classes by their path, methods and fields by name, and listener proxies whose
/// methods the other side calls by name, from a thread of its own. A call the other side does not know, or one that
/// fails there, throws a Fault. Every service of the game that is not ours goes through here, so that a port or a
/// stand-in replaces only the other side.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// A Fault while none is installed.
    static NativeBridge& current();
    static bool installed();
    /// Not owned. Null removes it.
    static void install(NativeBridge* bridge);

    /// A handle of the class, to be given back with `release`.
    virtual NativeRef findClass(const std::string& classPath) = 0;
    virtual void release(const NativeRef& handle) = 0;
    virtual NativeRef construct(const std::string& classPath, const NativeArgs& args) = 0;

    virtual NativeValue callStatic(const NativeRef& classHandle, const std::string& method, const NativeArgs& args) = 0;
    virtual NativeValue call(const NativeRef& object, const std::string& method, const NativeArgs& args) = 0;
    virtual NativeValue getStatic(const NativeRef& classHandle, const std::string& field) = 0;
    virtual void setStatic(const NativeRef& classHandle, const std::string& field, const NativeValue& value) = 0;
    /// For an object rather than a class.
    virtual void setField(const NativeRef& object, const std::string& field, const NativeValue& value) = 0;

    /// The app's activity, whose thread the interface calls must run on.
    virtual NativeRef currentActivity() = 0;
    virtual void runOnUiThread(const NativeRef& activity, std::function<void()> work) = 0;

    /// Calls a static method of a class by path, giving the class handle back also when the call fails.
    NativeValue callStaticByPath(const std::string& classPath, const std::string& method, const NativeArgs& args);
};

/// The answer of a native call as a T; a Fault for another kind of value.
template <class T>
T nativeAs(const NativeValue& value, const char* what);
