/*
 * Binds the tunable values to named fields; position and velocity are left to FlockBox.
 */
#include "engine/physics/FlockAgent.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FlockAgent);

void FlockAgent::fields(Fields& fields) {
    Component::fields(fields);
    fields("speed", speed_);
    fields("spacing", spacing_);
    fields("showsSide", showsSide_);
}
