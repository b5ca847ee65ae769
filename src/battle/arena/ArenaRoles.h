#pragma once

#include <functional>

#include "engine/core/Math.h"

class Node;
class RoleControl;

/// The few questions that the arena's creatures ask of the fighting roles, in one place: where the living player is
/// and how fast it swims, which rival is near, whose body a trigger belongs to. The role manager's side answers them
/// (ArenaRolesBinding); until it does there is no player and no rival, and the arena's own tests answer them with
/// plain nodes.
struct ArenaRoles {
    /// The node of the player's role while it exists, is alive and is active.
    static inline std::function<Node*()> livingPlayer = [] { return nullptr; };
    /// The player's speed with its bonus, less 2: the pace of the chasers.
    static inline std::function<float()> playerChaseSpeed = [] { return 0.f; };
    /// The player's model scale, which sizes the sparkle bursts.
    static inline std::function<Vec3()> playerScale = [] { return Vec3(1); };
    /// The role whose body carries this trigger node, if any.
    static inline std::function<RoleControl*(const Node&)> roleOf = [](const Node&) { return nullptr; };
    /// The node of a living, active bot near a point, by the role manager's range rule.
    static inline std::function<Node*(Vec3, float, float)> nearestRival = [](Vec3, float, float) { return nullptr; };
    /// A role's attack value.
    static inline std::function<int(const RoleControl&)> attackOf = [](const RoleControl&) { return 0; };
};
