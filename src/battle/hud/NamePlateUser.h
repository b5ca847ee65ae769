#pragma once

#include "battle/hud/NamePlate.h"

/// The player's own plate: level, life and an experience bar. Its place comes from the template, and its level sets
/// the attack that every enemy plate counts its segments in.
///
/// Children besides the shared ones: "Exp/Bar" (filled image).
class NamePlateUser : public NamePlate {
public:
    void bindRole(RoleControl* role) override;

protected:
    void OnLevel() override;

private:
    void OnExp();
};
