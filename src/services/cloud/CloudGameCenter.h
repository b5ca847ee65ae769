#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "services/cloud/HostedServices.h"
#include "services/cloud/ICloudCenterListener.h"
#include "services/cloud/IGameCenter.h"
#include "services/native/NativeBridge.h"

/// Sign-in through the native sign-in bridge and the hosted authentication service, and the cloud save as one text
/// per user in the hosted database, at "UserData/<user id>". Made once and kept for the run, since the other
/// threads' answers may still be on their way at exit.
class CloudGameCenter : public IGameCenter, public ICloudCenterListener {
public:
    static constexpr const char* SignInClassPath = "com.vey.veylibrary.VeySignInLink";
    static constexpr const char* UserDataTable = "UserData";

    bool IsSignIn() const override { return isSignIn_.load(); }
    void setIsSignIn(bool signedIn) override { isSignIn_ = signedIn; }
    /// Waits for the hosted services' start check, then starts the native sign-in.
    void Init(bool isDebug) override;
    /// Before the start has run it answers `APINotConnected` at once.
    void Authenticate(StatusCallback onSignIn) override;
    void OpenSavedGame(const std::string& filename, SavedGameCallback onOpen) override;
    void SaveGame(const std::string& filename, const std::string& savedData, StatusCallback onSave) override;
    // The game's ladders are its own: these do nothing and never answer.
    void ReportScore(const std::string&, std::int64_t, StatusCallback) override {}
    void ShowLeaderboard(const std::string&) override {}
    void LoadLeaderboardData(const std::string&, UserScope, int, int, TimeScope, LeaderboardCallback) override {}
    void SignOut();

    void OnSignIn(int statusCode, const std::string& token) override;

private:
    void DoInit(bool isDebug);
    void AuthStateChanged();
    void finishSignIn(StatusCodes status);
    std::optional<std::string> userPath() const;

    NativeRef bridge_;
    HostedServices::Auth* auth_ = nullptr;
    HostedServices::Database* databaseRef_ = nullptr;
    std::atomic<bool> isSignIn_{false};
    mutable std::mutex userLock_;
    std::optional<HostedServices::User> user_;
    StatusCallback onSignIn_;
};
