#pragma once

#include "services/cloud/ICloudCenterListener.h"
#include "services/native/NativeProxy.h"

/// Our side of the native sign-in's listener: passes "OnSignIn"(status, token) on to its listener.
class CloudListener : public NativeProxy {
public:
    static constexpr const char* InterfacePath = "com.vey.veylibrary.VeySignInListener";

    /// Not owned; it must outlive the native side's use of this proxy.
    explicit CloudListener(ICloudCenterListener* listener) : NativeProxy(InterfacePath), listener_(listener) {}

    bool invoke(const std::string& method, const NativeArgs& args) override;

private:
    ICloudCenterListener* listener_;
};
