#include "framework/widgets/ClickThrough.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ClickThrough);

void ClickThrough::fields(Fields& fields) {
    Component::fields(fields);
    fields("onThroughRect", onThroughRect);
}

bool ClickThrough::takesTouchAt(Vec2 screenPoint) const {
    // A hole that is not shown, such as the last step's under a hidden mask, lets nothing through.
    if (!onThroughRect || !onThroughRect->active()) return true;
    return !onThroughRect->rect().contains(Canvas::screenToLocal(*onThroughRect, screenPoint));
}
