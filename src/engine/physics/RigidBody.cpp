#include "engine/physics/RigidBody.h"

REGISTER_COMPONENT(RigidBody);

void RigidBody::teleport(Vec3 position) {
    moveTo(position);
    node().snap();
}
