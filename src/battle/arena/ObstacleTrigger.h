#pragma once

#include "engine/physics/Trigger.h"
#include "engine/scene/Component.h"

class Obstacle;
class RoleControl;

/// The bite of a shark or of the survival boss: the player staying in it is hurt whenever its owner can start an
/// attack, unless invincible.
class ObstacleTrigger : public Component, public ContactListener {
public:
    void init(Obstacle& obstacle, bool canDestoryMine, int obActack);
    void onRoleHit(RoleControl& role);
    int obActack() const { return obActack_; }

    void onTriggerStay(Trigger& other) override;

private:
    Handle<Obstacle> obstacle_;
    bool canDestoryMine_ = false;
    int obActack_ = 0;
};
