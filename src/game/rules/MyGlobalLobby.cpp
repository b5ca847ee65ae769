// Lobby rules of MyGlobal: badges, the raffle's order and the gate of the pop-up queue.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DHorn.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

/// The road step and pass level whose rewards are avatars.
constexpr int avatarRoadStep = 38;
constexpr int avatarPassLevel = 15;

}  // namespace

// Looks in three places and stops at the first find: avatar rewards, the road step, then passes 1
// to 3.
bool MyGlobal::IsHaveUnclaimedHead() {
    UserData& user = UserData::Manage();
    for (const DAvatar& row : DataManage::rows<DAvatar>()) {
        // Avatars share the reward record of the fish, with avatarId in place of the fish id and
        // index 0.
        if (user.getFishRewardIsGet(row.avatarId, 0) == UDFish::Claimable) {
            Log::info("头像:{}", row.id);
            return true;
        }
    }
    if (getPlayerStarLevel() >= avatarRoadStep && !user.roadOfEvolutionIsFinish(avatarRoadStep)) return true;
    for (int pass = 1; pass <= 3; ++pass) {
        // Pass levels count from 1 but their rewards from 0, so level 15 asks for reward 14.
        if (user.getLevelForPasscheck(pass) >= avatarPassLevel &&
            !user.getIsOverForPasscheck(avatarPassLevel - 1, true, pass)) {
            return true;
        }
    }
    return false;
}

// isMain adds the daily party check, which alone is enough for a true; without it only the horns
// count.
bool MyGlobal::getHaveHornCanGet(bool isMain) {
    UserData& user = UserData::Manage();
    if (isMain && !user.dailyGotoParty()) return true;
    for (const DHorn& row : DataManage::rows<DHorn>()) {
        if (row.isUnlock <= 0) continue;
        const UDHorn& horn = user.getUDHornForId(row.id, row.getType);
        // A horn counts once its progress reaches the row's number, and stops counting when it is
        // owned.
        if (!horn.isHave && horn.unlockNumber >= row.unlockNumber) return true;
    }
    return false;
}

// Shuffles a copy by swaps, so raffleIds keeps its order and the result holds the same ids.
std::vector<int> MyGlobal::RaffleOutOfOrder() {
    std::vector<int> order(raffleIds.begin(), raffleIds.end());
    for (int p = 0; p < std::ssize(order); ++p) {
        const int q = Random::range(0, static_cast<int>(order.size()));
        if (p != q) std::swap(order[p], order[q]);
    }
    return order;
}

void MyGlobal::BuyBeforeCheckPushOpen() {
    GameConfig::theGameCanPush = true;
}
