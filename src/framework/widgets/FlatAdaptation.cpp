/*
 * Changes the canvas match once, at wake, and only on a large screen; elsewhere the canvas is left
 * alone.
 */
#include "framework/widgets/FlatAdaptation.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Fields.h"
#include "framework/widgets/ScreenSize.h"

REGISTER_COMPONENT(FlatAdaptation);

void FlatAdaptation::fields(Fields& fields) {
    Component::fields(fields);
    fields("canvas", canvas);
}

void FlatAdaptation::wake() {
    if (canvas && ScreenSize::isLarge()) canvas->setMatch(TabletMatch);
}
