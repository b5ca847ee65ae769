/*
 * Passes a click on to its listeners while the control is usable.
 */
#include "engine/canvas/Button.h"

REGISTER_COMPONENT(Button);

void Button::onPointerClick(const PointerEvent&) {
    if (usable()) onClick.raise();
}
