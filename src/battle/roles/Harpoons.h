#pragma once

#include "engine/physics/Trigger.h"
#include "engine/scene/Component.h"

class RoleControl;

/// The hit trigger on a harpoon model. A rival fish that swims into it dies, or loses its shield when it has one
/// open; the owner itself, anyone of the owner's number and the dead are left alone.
class Harpoons : public Component, public ContactListener {
public:
    /// The role whose harpoon this is.
    Handle<RoleControl> myRoleControl;

    void initHarpoons(RoleControl* control) { myRoleControl = control; }

    /// The hit rule, once the touched body is known to be a rival's: a shield closes, else the owner's harpoon kills.
    /// Returns whether anything happened.
    static bool strike(RoleControl& owner, RoleControl& touched);

protected:
    void onTriggerEnter(Trigger& other) override;
};
