#pragma once

#include "engine/scene/Component.h"

/// Marks a node that moves in fixed steps, so that it is drawn gliding between them. There are no forces.
class RigidBody : public Component {
public:
    void moveTo(Vec3 position) { node().setPosition(position); }

protected:
    void wake() override { node().setInterpolated(true); }
};
