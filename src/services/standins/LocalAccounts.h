#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "services/cloud/HostedServices.h"

/// The hosted platform and authentication service, played by the game: the start check always passes, and a
/// sign-in token of the native stand-in names its account, whose name is the user id. Answers come from the
/// stand-ins' thread.
class LocalAccounts : public HostedServices::Platform, public HostedServices::Auth {
public:
    void checkDependencies(std::function<void(bool)> done) override;

    std::optional<HostedServices::User> currentUser() override;
    void onStateChanged(std::function<void()> listener) override;
    void signInWithIdToken(const std::string& idToken,
                           std::function<void(std::optional<HostedServices::User>)> done) override;
    void signOut() override;

private:
    void changed();

    std::mutex lock_;
    std::optional<HostedServices::User> user_;
    std::vector<std::function<void()>> listeners_;
};
