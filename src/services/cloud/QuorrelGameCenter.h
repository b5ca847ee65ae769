#pragma once

#include "services/cloud/IGameCenter.h"

/// Sign-in and the cloud copy of the save. Callbacks run on the main thread, except that of `SaveGame`, and may come
/// after the caller has died: capture a Handle. Before the hosted services have started, `Authenticate` answers
/// `APINotConnected` and the cloud calls `SignInRequired`, at once. A sign-in that brings no token fails with `Error`.
class QuorrelGameCenter {
public:
    static bool IsSignIn();
    static void setIsSignIn(bool signedIn);
    static void Init(bool isDebug);
    static void Authenticate(StatusCallback onSignIn);
    static void OpenSavedGame(const std::string& filename, SavedGameCallback onOpen);
    /// `onSave` runs, and is destroyed, on whichever thread ends the write. It must only store the status, say in a
    /// `std::shared_ptr<std::atomic<StatusCodes>>`, and hold no Handle.
    static void SaveGame(const std::string& filename, const std::string& savedData, StatusCallback onSave);

    static void ReportScore(const std::string& leaderboardId, std::int64_t score, StatusCallback callback);
    static void ShowLeaderboard(const std::string& leaderboardId);
    static void LoadLeaderboardData(const std::string& leaderboardId, UserScope userScope, int from, int num,
                                    TimeScope timeScope, LeaderboardCallback callback);
};
