/*
 * Overwrites the order and the clip in the context handed to it and leaves the rest alone.
 */
#include "engine/canvas/SortingOverride.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SortingOverride);

void SortingOverride::fields(Fields& fields) {
    Component::fields(fields);
    fields("order", order_);
}

void SortingOverride::narrow(CanvasContext& context) const {
    context.order = order_;
    context.clip = noClip();
}
