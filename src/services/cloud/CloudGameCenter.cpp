/*
 * Signs the player in and keeps one saved text per user in the hosted database. Init waits for the
 * start check, after which DoInit fetches the services and registers this object with the native
 * sign-in. Authenticate stores the callback and starts that sign-in; OnSignIn receives the token,
 * exchanges it at the authentication service and ends in finishSignIn on the main thread. Loading
 * and saving both take their path from the signed-in user.
 */
#include "services/cloud/CloudGameCenter.h"

#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "services/cloud/CloudInitHelper.h"
#include "services/cloud/CloudListener.h"
#include "services/native/AndroidUtils.h"

void CloudGameCenter::Init(bool isDebug) {
    CloudInitHelper::Init([this, isDebug] { DoInit(isDebug); });
}

void CloudGameCenter::DoInit(bool isDebug) {
    auth_ = HostedServices::auth();
    databaseRef_ = HostedServices::database();
    if (auth_) auth_->onStateChanged([this] { AuthStateChanged(); });
    NativeBridge& native = NativeBridge::current();
    bridge_ = native.findClass(SignInClassPath);
    native.callStatic(
        bridge_, "Init",
        {AndroidUtils::CurrentActivity(), std::shared_ptr<NativeProxy>(new CloudListener(this)), isDebug});
}

void CloudGameCenter::AuthStateChanged() {
    std::optional<HostedServices::User> current = auth_->currentUser();
    std::lock_guard hold(userLock_);
    // A report that brings the same user as before leaves the state as it is.
    if (current == user_) return;
    isSignIn_ = current.has_value();
    user_ = std::move(current);
}

void CloudGameCenter::Authenticate(StatusCallback onSignIn) {
    // bridge_ is filled in by DoInit, so an empty one means that the start has not run yet.
    if (!bridge_) {
        isSignIn_ = false;
        if (onSignIn) onSignIn(StatusCodes::APINotConnected);
        return;
    }
    // Stored before the native call, so that an answer finds it in place. There is room for one
    // callback: another Authenticate replaces it.
    onSignIn_ = std::move(onSignIn);
    NativeBridge::current().callStatic(bridge_, "SignIn", {Config::text("signIn.clientId")});
}

void CloudGameCenter::OnSignIn(int statusCode, const std::string& token) {
    if (statusCode != 0) {
        isSignIn_ = false;
        MainThread::post([this, statusCode] { finishSignIn(static_cast<StatusCodes>(statusCode)); });
        return;
    }
    if (token.empty() || !auth_) {
        // A success without a token is no sign-in.
        isSignIn_ = false;
        MainThread::post([this] { finishSignIn(StatusCodes::Error); });
        return;
    }
    auth_->signInWithIdToken(token, [this](std::optional<HostedServices::User> signedIn) {
        MainThread::post([this, signedIn = std::move(signedIn)] {
            if (!signedIn) {
                isSignIn_ = false;
                finishSignIn(StatusCodes::Error);
                return;
            }
            {
                // The lock ends with this block, before finishSignIn runs the callback. That
                // callback may open the saved game at once, and userPath() takes the same mutex,
                // so holding it longer would deadlock.
                std::lock_guard hold(userLock_);
                user_ = signedIn;
            }
            // User and flag are both in place before the callback runs, since userPath() gives
            // nothing unless both are set.
            isSignIn_ = true;
            finishSignIn(StatusCodes::Success);
        });
    });
}

void CloudGameCenter::finishSignIn(StatusCodes status) {
    if (onSignIn_) onSignIn_(status);
}

std::optional<std::string> CloudGameCenter::userPath() const {
    std::lock_guard hold(userLock_);
    // Needs the flag, a user and the database together; for a user with id "abc" the path is
    // "UserData/abc".
    if (!isSignIn_ || !user_ || !databaseRef_) return std::nullopt;
    return std::string(UserDataTable) + "/" + user_->id;
}

void CloudGameCenter::OpenSavedGame(const std::string& /*filename*/, SavedGameCallback onOpen) {
    const std::optional<std::string> path = userPath();
    if (!path) {
        if (onOpen) onOpen(StatusCodes::SignInRequired, std::nullopt);
        return;
    }
    databaseRef_->read(*path, [onOpen = std::move(onOpen)](bool ok, std::optional<std::string> text) {
        // The answer is passed on to the main thread, so onOpen runs there. A read that succeeds
        // hands over its optional text unchanged, so Success can come with no text, which is
        // different from Error.
        MainThread::post([onOpen, ok, text = std::move(text)] {
            if (!onOpen) return;
            if (ok) {
                onOpen(StatusCodes::Success, text);
            } else {
                onOpen(StatusCodes::Error, std::nullopt);
            }
        });
    });
}

void CloudGameCenter::SaveGame(const std::string& /*filename*/, const std::string& savedData, StatusCallback onSave) {
    const std::optional<std::string> path = userPath();
    if (!path) {
        if (onSave) onSave(StatusCodes::SignInRequired);
        return;
    }
    databaseRef_->write(*path, savedData, [onSave = std::move(onSave)](bool ok) {
        if (onSave) onSave(ok ? StatusCodes::Success : StatusCodes::Error);
    });
}

void CloudGameCenter::SignOut() {
    // The flag and the user are not touched here; AuthStateChanged clears them when the service
    // reports that there is no current user.
    if (auth_) auth_->signOut();
}
