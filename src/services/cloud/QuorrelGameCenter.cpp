/*
 * Forwards static calls to one shared account service, so callers need no instance and do not
 * depend on its concrete class. The service is made by whichever call comes first, and the sign-in
 * flag, the save calls and the leaderboard calls all reach that same object. Callbacks are moved
 * along rather than copied, and nothing is checked or changed on the way.
 */
#include "services/cloud/QuorrelGameCenter.h"

#include "services/cloud/CloudGameCenter.h"

namespace {

// The one place that chooses the implementation. A local static is initialised once even when two
// threads make the first call together.
IGameCenter& center() {
    // Kept past exit: answers of other threads may still reach it.
    static IGameCenter* live = new CloudGameCenter;
    return *live;
}

}  // namespace

bool QuorrelGameCenter::IsSignIn() {
    return center().IsSignIn();
}

void QuorrelGameCenter::setIsSignIn(bool signedIn) {
    center().setIsSignIn(signedIn);
}

void QuorrelGameCenter::Init(bool isDebug) {
    center().Init(isDebug);
}

void QuorrelGameCenter::Authenticate(StatusCallback onSignIn) {
    center().Authenticate(std::move(onSignIn));
}

void QuorrelGameCenter::OpenSavedGame(const std::string& filename, SavedGameCallback onOpen) {
    center().OpenSavedGame(filename, std::move(onOpen));
}

void QuorrelGameCenter::SaveGame(const std::string& filename, const std::string& savedData, StatusCallback onSave) {
    center().SaveGame(filename, savedData, std::move(onSave));
}

void QuorrelGameCenter::ReportScore(const std::string& leaderboardId, std::int64_t score, StatusCallback callback) {
    center().ReportScore(leaderboardId, score, std::move(callback));
}

void QuorrelGameCenter::ShowLeaderboard(const std::string& leaderboardId) {
    center().ShowLeaderboard(leaderboardId);
}

void QuorrelGameCenter::LoadLeaderboardData(const std::string& leaderboardId, UserScope userScope, int from, int num,
                                            TimeScope timeScope, LeaderboardCallback callback) {
    center().LoadLeaderboardData(leaderboardId, userScope, from, num, timeScope, std::move(callback));
}
