/*
 * Intersects with the inherited clip, so nested masks can only shrink it.
 */
#include "engine/canvas/ClipMask.h"

#include "engine/canvas/Canvas.h"

REGISTER_COMPONENT(ClipMask);

void ClipMask::narrow(CanvasContext& context) const {
    context.clip = context.clip.intersection(Canvas::worldBounds(node()));
}
