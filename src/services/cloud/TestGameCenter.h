#pragma once

#include "services/cloud/IGameCenter.h"

/// An account service with fixed answers, for trying windows without any account: sign-in and upload fail with
/// `NetworkError`, a download finds nothing. Nothing chooses it by default.
class TestGameCenter : public IGameCenter {
public:
    static constexpr const char* SaveGameKey = "GameCenter";

    bool IsSignIn() const override { return isSignIn_; }
    void setIsSignIn(bool signedIn) override { isSignIn_ = signedIn; }
    void Init(bool) override {}
    void Authenticate(StatusCallback onSignIn) override;
    void OpenSavedGame(const std::string& filename, SavedGameCallback onOpen) override;
    void SaveGame(const std::string& filename, const std::string& savedData, StatusCallback onSave) override;
    void ReportScore(const std::string&, std::int64_t, StatusCallback) override {}
    void ShowLeaderboard(const std::string&) override {}
    void LoadLeaderboardData(const std::string& leaderboardId, UserScope userScope, int from, int num,
                             TimeScope timeScope, LeaderboardCallback callback) override;

private:
    bool isSignIn_ = false;
};
