#include "services/standins/LocalAccounts.h"

#include "services/standins/SignInStandIn.h"
#include "services/standins/StandInThread.h"

void LocalAccounts::checkDependencies(std::function<void(bool)> done) {
    StandInThread::instance().post([done = std::move(done)] { done(true); });
}

std::optional<HostedServices::User> LocalAccounts::currentUser() {
    std::lock_guard hold(lock_);
    return user_;
}

void LocalAccounts::onStateChanged(std::function<void()> listener) {
    {
        std::lock_guard hold(lock_);
        listeners_.push_back(listener);
    }
    // A new listener is also called once without any change, so it can pick up the present state.
    StandInThread::instance().post(std::move(listener));
}

// Runs a copy with the lock free, because a listener may call `currentUser` or `onStateChanged`,
// which take the same non-recursive mutex.
void LocalAccounts::changed() {
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard hold(lock_);
        listeners = listeners_;
    }
    for (const auto& listener : listeners) listener();
}

void LocalAccounts::signInWithIdToken(const std::string& idToken,
                                      std::function<void(std::optional<HostedServices::User>)> done) {
    StandInThread::instance().post([this, idToken, done = std::move(done)] {
        const std::string prefix = SignInStandIn::TokenPrefix;
        std::optional<HostedServices::User> user;
        // "local-account:bob" gives the user "bob"; the bare prefix gives nobody and leaves the
        // current user signed in.
        if (idToken.size() > prefix.size() && idToken.starts_with(prefix))
            user = HostedServices::User{idToken.substr(prefix.size())};
        if (user) {
            {
                std::lock_guard hold(lock_);
                user_ = user;
            }
            changed();
        }
        done(user);
    });
}

void LocalAccounts::signOut() {
    StandInThread::instance().post([this] {
        {
            std::lock_guard hold(lock_);
            user_.reset();
        }
        changed();
    });
}
