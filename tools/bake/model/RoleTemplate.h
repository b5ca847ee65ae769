#pragma once

#include <optional>
#include <string>

#include "bake/model/Model.h"

namespace bake {

/// The object that a fighting fish wears in a match, "Roles/<look>": the look's model with its animator and clip-event
/// relay, a node at each joint's rest place (the seats adornments and harpoons hang on, the mouth), a tail trail, and
/// the fish model view that ties them together. The effect set joins it when it is made.
std::string roleTemplate(const std::string& look, int fishId, const Model& model);

/// A boss that fights as a role: what makes a boss's role, by the creature recipe it is drawn from.
struct BossRole {
    std::string name;
    int roleId = 0;
    /// The harpoon model it carries at its first harpoon seat, for the party's harpoon boss.
    std::optional<std::string> harpoon;
};

/// The boss that a creature recipe also makes a role of: the carnival boss, which the player becomes, and the party's
/// harpoon boss.
std::optional<BossRole> bossRoleOf(const std::string& recipe);

/// "Roles/<name>" for a boss: built as a fish's is, on the creature's model, and for the harpoon boss with its harpoon
/// as the first child of "HarpoonFirst" at its first harpoon seat and a burst of fire at the blade.
std::string bossRoleTemplate(const BossRole& boss, const std::string& modelPath, const Model& model);

}  // namespace bake
