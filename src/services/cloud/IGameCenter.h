#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/cloud/Leaderboard.h"
#include "services/cloud/StatusCodes.h"

using StatusCallback = std::function<void(StatusCodes)>;
/// There is no text after a failure, or when the account has never uploaded one.
using SavedGameCallback = std::function<void(StatusCodes, const std::optional<std::string>&)>;
using LeaderboardCallback = std::function<void(StatusCodes, const std::optional<Leaderboard>&)>;

/// An account service: signing in, one saved text per account, and leaderboards.
class IGameCenter {
public:
    virtual ~IGameCenter() = default;

    virtual bool IsSignIn() const = 0;
    virtual void setIsSignIn(bool signedIn) = 0;
    virtual void Init(bool isDebug) = 0;
    virtual void Authenticate(StatusCallback onSignIn) = 0;
    virtual void OpenSavedGame(const std::string& filename, SavedGameCallback onOpen) = 0;
    virtual void SaveGame(const std::string& filename, const std::string& savedData, StatusCallback onSave) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, StatusCallback callback) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void LoadLeaderboardData(const std::string& leaderboardId, UserScope userScope, int from, int num,
                                     TimeScope timeScope, LeaderboardCallback callback) = 0;
};
