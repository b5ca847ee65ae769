#pragma once

#include <functional>

#include "engine/core/Math.h"

class Node;
class RoleControl;

/// The few questions that the arena's creatures ask of the fighting roles, in one place: where the player is and how
/// fast, which rival is near, whose body a trigger belongs to. The role manager's side fills them in (see
/// ArenaRolesBinding); until then there is no player and no rival, which is also how the arena's own tests run.
struct ArenaRoles {
    /// The player's role while one exists.
    static inline std::function<RoleControl*()> player = [] { return nullptr; };
    /// The player's model scale, which sizes the sparkle bursts.
    static inline std::function<Vec3()> playerScale = [] { return Vec3(1); };
    /// The role whose body carries this trigger node, if any.
    static inline std::function<RoleControl*(const Node&)> roleOf = [](const Node&) { return nullptr; };
    /// A living, active bot near a point, by the role manager's range rule.
    static inline std::function<RoleControl*(Vec3, float, float)> nearestRival = [](Vec3, float, float) {
        return nullptr;
    };
    /// A role's attack value.
    static inline std::function<int(const RoleControl&)> attackOf = [](const RoleControl&) { return 0; };

    /// The player's role when it exists, is alive and is active.
    static RoleControl* livingPlayer();
};
