/*
 * Plays the sign-in in two steps: `Init` keeps the listener, and `SignIn` posts an "OnSignIn" call
 * to it with a code and a token. `Init` must come first, or `SignIn` faults.
 */
#include "services/standins/SignInStandIn.h"

#include "engine/core/Config.h"
#include "services/standins/StandInThread.h"

NativeValue SignInStandIn::callStatic(const std::string& method, const NativeArgs& args) {
    if (method == "Init") {
        arg<NativeRef>(args, 0, method);
        auto listener = arg<std::shared_ptr<NativeProxy>>(args, 1, method);
        arg<bool>(args, 2, method);
        std::lock_guard hold(lock_);
        listener_ = std::move(listener);
        return {};
    }
    if (method == "SignIn") {
        arg<std::string>(args, 0, method);
        const std::string account = Config::text("signIn.account");
        std::shared_ptr<NativeProxy> listener;
        {
            // Copied under the lock, so the posted work keeps this listener alive even if a later
            // `Init` replaces it.
            std::lock_guard hold(lock_);
            listener = listener_;
        }
        if (!listener) unknown("SignIn before Init");
        StandInThread::instance().post([listener, account] {
            if (account.empty()) {
                listener->invoke("OnSignIn", {canceled, std::string()});
            } else {
                // The account "bob" is told as code 0 with "local-account:bob", the form
                // `LocalAccounts::signInWithIdToken` takes apart.
                listener->invoke("OnSignIn", {std::int32_t{0}, std::string(TokenPrefix) + account});
            }
        });
        return {};
    }
    unknown("static method " + method);
}
