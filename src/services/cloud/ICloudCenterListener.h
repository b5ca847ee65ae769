#pragma once

#include <string>

/// Hears the answer of the native sign-in, on the native side's thread.
class ICloudCenterListener {
public:
    virtual ~ICloudCenterListener() = default;
    /// `token` is the sign-in provider's ID token; it must reach no log.
    virtual void OnSignIn(int statusCode, const std::string& token) = 0;
};
