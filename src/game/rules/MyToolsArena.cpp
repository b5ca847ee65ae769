// The functions of MyTools that need the match settings: places inside the arena, rival names and growth scales.

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "game/GameConfig.h"

namespace {

/// The turn goes to the right only when a draw from 1 to 99 exceeds this.
constexpr int rightSideAbove = 50;
// The widest turn in degrees, to either side.
constexpr int widestTurn = 29;

// Limits x and z to the arena and leaves the height alone.
Vec3 clampedToArena(Vec3 point) {
    return {std::clamp(point.x, GameConfig::boundaryLimitMinX, GameConfig::boundaryLimitMaxX), point.y,
            std::clamp(point.z, GameConfig::boundaryLimitMinZ, GameConfig::boundaryLimitMaxZ)};
}

// An unknown id gives an empty list; find is used because operator[] would need a table that can
// be changed.
std::vector<float> scalesOf(const std::map<int, std::vector<float>>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? std::vector<float>{} : found->second;
}

}  // namespace

// Places fish on rings around sp: index is the ring, fishCount the place on it. On a ring of 8
// places each step is 45 degrees, so fishCount 2 stands at 90 and 8 falls on place 0 again.
Vec3 MyTools::getCirclePosition(Vec3 sp, int fishCount, int index, float minRadiuses) {
    // The clamp applies to the table lookup alone. A ring beyond the table uses the last entry's
    // number of places, while its radius below keeps growing with index.
    const int slots = circleSumArray.at(std::clamp(index, 1, static_cast<int>(circleSumArray.size())) - 1);
    const float angle = glm::radians(360.f / static_cast<float>(slots) * static_cast<float>(fishCount));
    const float radius = static_cast<float>(index) * minRadiuses;
    return clampedToArena({sp.x + std::cos(angle) * radius, sp.y, sp.z + std::sin(angle) * radius});
}

Vec3 MyTools::getForwordSemicirclePosition(const Node& ts, float radiuses) {
    int degrees = Random::range(0, widestTurn + 1);
    // Draws of 1 to 50 turn to the left and 51 to 99 to the right; 0 degrees stays straight ahead
    // either way.
    if (Random::range(1, 100) <= rightSideAbove) degrees = -degrees;
    const Vec3 forward = ts.forward();
    const float angle = glm::radians(static_cast<float>(degrees));
    // About the vertical, in a left-handed world with y up: positive degrees turn to the right.
    const Vec3 direction{forward.x * std::cos(angle) + forward.z * std::sin(angle), forward.y,
                         -forward.x * std::sin(angle) + forward.z * std::cos(angle)};
    return clampedToArena(ts.position() + direction * radiuses);
}

Vec3 MyTools::getOneDirPosition(Vec3 roleDir, float radius) {
    // Picks one of four diagonals by the signs. Zero counts as left for x and as up for z, so a
    // zero direction gives the upper left.
    if (roleDir.x <= 0) return (roleDir.z >= 0 ? GameConfig::DirUpLeft : GameConfig::DirDownLeft) * radius;
    return (roleDir.z >= 0 ? GameConfig::DirUpRight : GameConfig::DirDownRight) * radius;
}

Vec3 MyTools::GetLiveBossCreatePositon(Vec3 rolePos, Vec3 roleDir, float limit, float radius) {
    // Close to a z border the boss is placed straight back towards the inside, and roleDir is
    // ignored. The upper border is tested first and wins if both are near.
    if (GameConfig::boundaryLimitMaxZ - rolePos.z < limit) return rolePos - Vec3(0, 0, radius);
    if (rolePos.z - GameConfig::boundaryLimitMinZ < limit) return rolePos + Vec3(0, 0, radius);
    return rolePos + getOneDirPosition(roleDir, radius);
}

void MyTools::ClearCountryName() {
    // Empties the entries but keeps their number, so indexes into the list stay valid.
    std::ranges::fill(GameConfig::dCountryNames, nullptr);
}

std::vector<float> MyTools::getRoleScaleAni(int id) {
    return scalesOf(GameConfig::roleScaleAniDic, id);
}

std::vector<float> MyTools::getRoleScaleHornAni(int id) {
    return scalesOf(GameConfig::roleScaleHornAniDic, id);
}
