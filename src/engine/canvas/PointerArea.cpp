/*
 * Reports presses or drags as wanted while at least one signal of that group has a subscriber, and
 * exposes the at-once switch.
 */
#include "engine/canvas/PointerArea.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(PointerArea);

void PointerArea::fields(Fields& fields) {
    Component::fields(fields);
    fields("dragsAtOnce", dragsAtOnce_);
}

bool PointerArea::handlesPresses() const {
    return !pressed.empty() || !released.empty() || !exited.empty() || !clicked.empty();
}

bool PointerArea::handlesDrags() const {
    return !dragBegan.empty() || !dragged.empty() || !dragEnded.empty();
}
