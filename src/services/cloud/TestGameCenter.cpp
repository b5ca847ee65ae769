/*
 * Answers each request inside the call itself, before it returns, so a caller's callback runs on
 * the caller's own stack. An empty callback is skipped.
 */
#include "services/cloud/TestGameCenter.h"

void TestGameCenter::Authenticate(StatusCallback onSignIn) {
    // Also undoes an earlier `setIsSignIn(true)`, so the flag agrees with the failure reported
    // next.
    isSignIn_ = false;
    if (onSignIn) onSignIn(StatusCodes::NetworkError);
}

void TestGameCenter::OpenSavedGame(const std::string&, SavedGameCallback onOpen) {
    if (onOpen) onOpen(StatusCodes::Success, std::nullopt);
}

void TestGameCenter::SaveGame(const std::string&, const std::string&, StatusCallback onSave) {
    if (onSave) onSave(StatusCodes::NetworkError);
}

void TestGameCenter::LoadLeaderboardData(const std::string&, UserScope, int, int, TimeScope,
                                         LeaderboardCallback callback) {
    if (callback) callback(StatusCodes::Success, std::nullopt);
}
