/*
 * Adds the stretch setting to the fields of every layout.
 */
#include "engine/canvas/ColumnLayout.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ColumnLayout);

void ColumnLayout::fields(Fields& fields) {
    Layout::fields(fields);
    fields("stretch", stretch_);
}
