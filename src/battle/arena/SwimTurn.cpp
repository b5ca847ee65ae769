/*
 * Computes turns and positions for swimmers. Only towards changes the node; the other two return a
 * position that the caller has to apply.
 */
#include "battle/arena/SwimTurn.h"

#include "engine/scene/Node.h"
#include "framework/core/Utils.h"
#include "game/GameConfig.h"

void SwimTurn::towards(Node& node, Vec3 direction, float yawFactor, float rollFactor) {
    const Vec3 target = Utils::GetVectorAngle(direction);
    const Vec3 now = node.euler();
    // Each factor is the share of the remaining angle to cover, so repeated calls ease in.
    node.setEuler(Vec3(0, lerpAngle(now.y, target.y, yawFactor), lerpAngle(now.z, target.z, rollFactor)));
}

Vec3 SwimTurn::stepAlongHeading(const Node& node, float distance) {
    return flat(node.position() + node.forward() * distance);
}

Vec3 SwimTurn::clampToArena(Vec3 position) {
    return {std::clamp(position.x, GameConfig::boundaryLimitMinX, GameConfig::boundaryLimitMaxX), position.y,
            std::clamp(position.z, GameConfig::boundaryLimitMinZ, GameConfig::boundaryLimitMaxZ)};
}
