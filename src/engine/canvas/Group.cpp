/*
 * Multiplies the clamped opacity into the context's alpha and ANDs the touch flag, so a nested
 * group can only narrow what it receives.
 */
#include "engine/canvas/Group.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Group);

void Group::fields(Fields& fields) {
    Component::fields(fields);
    fields("opacity", opacity_);
    fields("blocksTouches", blocksTouches_);
    fields("interactable", interactable_);
}

void Group::narrow(CanvasContext& context) const {
    context.tint.a *= clamp01(opacity_);
    context.blocksTouches = context.blocksTouches && blocksTouches_;
}
