/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "engine/physics/RigidBody.h"

REGISTER_COMPONENT(RigidBody);
