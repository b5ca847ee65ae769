#pragma once

#include <memory>
#include <mutex>

#include "services/native/NativeProxy.h"
#include "services/standins/StandInClass.h"

/// The native sign-in, played by the game: the account is the one named by "signIn.account" in the configuration.
/// With none named the player is taken to have cancelled. Answers come from the stand-ins' thread.
class SignInStandIn : public StandInClass {
public:
    /// What the token of an account begins with; the local accounts read the name back from it.
    static constexpr const char* TokenPrefix = "local-account:";
    static constexpr std::int32_t canceled = 16;

    NativeValue callStatic(const std::string& method, const NativeArgs& args) override;

private:
    std::mutex lock_;
    std::shared_ptr<NativeProxy> listener_;
};
