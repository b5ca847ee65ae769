// Match rules of MyGlobal: the rivals of the next match, harpoon-boss kills and the clamped step.

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFrame.h"
#include "framework/data/rows/DRole.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

/// The first match's rivals are always these.
constexpr std::array<int, GameConfig::rivalCount> firstMatchRivals{2, 3, 4, 5, 6, 7, 8, 9, 10};
// How far a rival may stand from the player's highest fish, to either side.
constexpr int rivalSpread = 2;

}  // namespace

// Fills two shared lists of GameConfig before a match: the owned head frames and the rivals' fish
// ids.
void MyGlobal::OnPreLoadEnmeys() {
    UserData& user = UserData::Manage();
    for (const DFrame& row : DataManage::rows<DFrame>()) {
        const UDHeadFrame& frame = user.GetUdHeadFrame(row.frameId);
        auto& owned = GameConfig::UnlockedHeadFrames;
        // The list outlives this call, so an id already in it is not added again, however often
        // matches start.
        if (frame.isHave && std::ranges::find(owned, frame.toDataId) == owned.end()) owned.push_back(frame.toDataId);
    }
    if (user.playGameNumber() == 1) {
        GameConfig::matchingRoleIds = firstMatchRivals;
        return;
    }
    const int fishes = DataManage::count<DRole>();
    const int highest = user.curremtMaxRoleId();
    for (int& rival : GameConfig::matchingRoleIds) {
        if (GameConfig::isPartyHarpoonsModel) {
            rival = Random::range(1, fishes);
        } else {
            // The upper end of the draw is exclusive, hence the + 1: with highest 10 the draw
            // gives 8 to 12. With highest 1 it gives -1 to 3, and the clamp turns -1 and 0 into 1.
            // The inner max keeps the clamp's bounds in order when the fish table is empty.
            rival = std::clamp(Random::range(highest - rivalSpread, highest + rivalSpread + 1), 1, std::max(fishes, 1));
        }
    }
}

// A reset clears all three counts and ignores howLevel. Levels other than 1 to 3 count nowhere.
void MyGlobal::SetHornKillInfo(bool isReset, int howLevel) {
    if (isReset) {
        GameConfig::hornKillOneLvlNumber = 0;
        GameConfig::hornKillTwoLvlNumber = 0;
        GameConfig::hornKillThreeLvlNumber = 0;
        return;
    }
    switch (howLevel) {
        case 1: ++GameConfig::hornKillOneLvlNumber; break;
        case 2: ++GameConfig::hornKillTwoLvlNumber; break;
        case 3: ++GameConfig::hornKillThreeLvlNumber; break;
        default: break;
    }
}

Vec3 MyGlobal::GetMoveTarget(const Node& ts, Vec3 fr, float curSpeed) {
    const Vec3 from = ts.position();
    const float step = curSpeed * Clock::deltaTime();
    // The node itself is not moved. Each axis is clamped by itself, so a fish pressed against one
    // border can still slide along it. The height of the result is 0, whatever the node's own
    // height.
    return {std::clamp(from.x + fr.x * step, GameConfig::boundaryLimitMinX, GameConfig::boundaryLimitMaxX), 0,
            std::clamp(from.z + fr.z * step, GameConfig::boundaryLimitMinZ, GameConfig::boundaryLimitMaxZ)};
}

// True when moveTime is a positive multiple of checkTime no greater than 120. With checkTime 50
// the integer division gives 2, so 50 and 100 match; moveTime 0 never does.
bool MyGlobal::isGotoActiveattack(int moveTime, int checkTime) {
    // Guards the division below against zero.
    if (checkTime == 0) return false;
    for (int k = 1; k <= 120 / checkTime; ++k) {
        if (moveTime == k * checkTime) return true;
    }
    return false;
}
