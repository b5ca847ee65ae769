#pragma once

#include <string>

#include "services/native/NativeBridge.h"

/// Our side of a native listener interface: the other side calls its methods by name, on its own thread.
class NativeProxy {
public:
    explicit NativeProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;

    const std::string& interfaceName() const { return interfaceName_; }
    /// False for a method the interface does not have.
    virtual bool invoke(const std::string& method, const NativeArgs& args) = 0;

private:
    std::string interfaceName_;
};
