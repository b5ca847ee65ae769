#pragma once

#include "engine/core/Math.h"

class Node;

/// How every creature of the arena turns towards where it swims: the yaw eases towards the heading and the roll
/// towards 180 degrees less, so a swimmer seen from above leans into its turns; the pitch stays level.
class SwimTurn {
public:
    static void towards(Node& node, Vec3 direction, float yawFactor, float rollFactor);
    /// The position one step along the node's own heading, dropped onto the plane of play.
    static Vec3 stepAlongHeading(const Node& node, float distance);
    /// Inside the arena bounds of the current map.
    static Vec3 clampToArena(Vec3 position);
};
