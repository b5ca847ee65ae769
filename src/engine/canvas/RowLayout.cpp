/*
 * Adds the row's stretch switch to the fields of every layout.
 */
#include "engine/canvas/RowLayout.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(RowLayout);

void RowLayout::fields(Fields& fields) {
    Layout::fields(fields);
    fields("stretch", stretch_);
}
