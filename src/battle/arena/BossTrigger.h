#pragma once

#include "engine/physics/Trigger.h"
#include "engine/scene/Component.h"

class Boss;
class RoleControl;

/// The roaming boss's mouth: prey and school fish that touch it are swallowed, fighting roles are bitten.
class BossTrigger : public Component, public ContactListener {
public:
    void init(Boss& boss) { curBoss_ = boss; }
    void atkToRole(RoleControl* role);

    void onTriggerStay(Trigger& other) override;

private:
    Handle<Boss> curBoss_;
};
