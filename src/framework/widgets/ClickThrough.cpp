#include "framework/widgets/ClickThrough.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ClickThrough);

void ClickThrough::fields(Fields& fields) {
    Component::fields(fields);
    fields("onThroughRect", onThroughRect);
}

bool ClickThrough::takesTouchAt(Vec2 screenPoint) const {
    if (!onThroughRect) return true;
    return !onThroughRect->rect().contains(Canvas::screenToLocal(*onThroughRect, screenPoint));
}
