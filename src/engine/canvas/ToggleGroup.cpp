/*
 * Holds the one setting that toggles below it consult when tapped.
 */
#include "engine/canvas/ToggleGroup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::fields(Fields& fields) {
    Component::fields(fields);
    fields("allowsNone", allowsNone_);
}
