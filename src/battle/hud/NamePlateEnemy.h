#pragma once

#include "battle/hud/NamePlate.h"

/// A rival's plate: level, life segments counted in hits of the player's base attack, name, flag and crown. The plate
/// holder moves it above its fish every frame.
///
/// Children besides the shared ones: "Life" (the life group, hidden in party-harpoon mode), "Name" (label), "Flag"
/// (image).
class NamePlateEnemy : public NamePlate {
public:
    /// Canvas units above the fish's projected position.
    static constexpr float raise = 150;

    void bindRole(RoleControl* role) override;
    void ReviveChange(bool isShow) override;
    /// Follows the role on the main canvas; a plate whose role is gone hides.
    void UpdatePosition();
    /// Recounts the segments from the player's attack.
    void OnAttack();

protected:
    void OnLevel() override;
};
