/*
 * Decides which red points of the lobby are due by asking the player's record and the run's
 * settings anew on each call. No answer is kept here, so a caller has to ask again after the
 * record changes. The two offline questions share a threshold and the earning() test but combine
 * them differently.
 */
#include "ui/lobby/LobbyBadges.h"

#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

constexpr int newerStoreVersion = 1;

bool earning() {
    return GameConfig::allPerSecondIncome > BigInt();
}

}  // namespace

bool LobbyBadges::gold() {
    const UserData& user = UserData::Manage();
    return !user.ReceiveOffLine() && user.OfflineRevenueTime() > offlineBadgeSeconds && earning();
}

// Wider than gold(): a player away 30 seconds with no income gets true here and false there. At
// exactly 600 seconds with an income both are still false, since the comparison is strict.
bool LobbyBadges::goldOpensOffline() {
    const UserData& user = UserData::Manage();
    return !user.ReceiveOffLine() && (user.OfflineRevenueTime() > offlineBadgeSeconds || !earning());
}

bool LobbyBadges::gems() {
    return UserData::Manage().ADShopNum() > 0;
}

bool LobbyBadges::tasks() {
    return UserData::Manage().AnyTaskComplete();
}

bool LobbyBadges::festivalTasks() {
    return UserData::Manage().AnyFestivalTaskComplete();
}

bool LobbyBadges::atlas() {
    return UserData::Manage().getNotUsedFish();
}

bool LobbyBadges::roadOfEvolution() {
    return UserData::Manage().roadOfEvolutionIsHave();
}

bool LobbyBadges::pass() {
    const UserData& user = UserData::Manage();
    return user.isHavePassCheck(user.currentUsePassCheckId(), false);
}

bool LobbyBadges::settings() {
    return GameConfig::UpdateStatus() == newerStoreVersion || MyGlobal::IsHaveUnclaimedHead();
}

bool LobbyBadges::adornment() {
    return UserAdorn::Manage().IsHaveAdornNeverEquip();
}

// Goes out once a survival match starts, because LobbyFlow::startMatch sets dailyGotoLive.
bool LobbyBadges::survival() {
    const UserData& user = UserData::Manage();
    return user.alreadyLive() && !user.dailyGotoLive();
}

bool LobbyBadges::party() {
    return UserData::Manage().alreadyParty() && MyGlobal::getHaveHornCanGet(true);
}

bool LobbyBadges::fishStore() {
    return UserData::Manage().dailyFishStoreAdNumber() > 0;
}

// Frame 2 gives tint 1, frame 3 gives tint 2, and frame 7 gives 0.
int LobbyBadges::frameTint(int headFrame) {
    return headFrame == 2 || headFrame == 3 ? headFrame - 1 : 0;
}
