/*
 * Registers the settings that all graphics share, on top of the component's own.
 */
#include "engine/canvas/Graphic.h"

#include "engine/scene/Fields.h"

void Graphic::fields(Fields& fields) {
    Component::fields(fields);
    fields("color", color_);
    fields("takesTouches", takesTouches_);
}
