/*
 * Turns a finger's path into a direction: the press sets the origin, drags place the knob relative
 * to it, and the per-frame update sends the direction out until release centres the knob.
 */
#include "ui/adorn/AdornSliding.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(AdornSliding);

void AdornSliding::fields(Fields& fields) {
    Component::fields(fields);
    fields("rocker", rocker);
    fields("trochalDisk", trochalDisk);
    fields("MinDiameter", MinDiameter);
    fields("TempSqrDiameter", TempSqrDiameter);
    fields("Diameter", Diameter);
    fields("isActive", isActive);
}

void AdornSliding::onPointerDown(const PointerEvent& event) {
    // In the stick's own units, not the screen's pixels, so that the ring is as wide on every screen.
    lastPosition_ = Vec3(Canvas::screenToLocal(node(), event.position), 0);
    if (trochalDisk) trochalDisk->setLocalPosition(lastPosition_);
}

void AdornSliding::onDrag(const PointerEvent& event) {
    if (!rocker) return;
    Vec3 offset = Vec3(Canvas::screenToLocal(node(), event.position), 0) - lastPosition_;
    const float squared = sqrLength(offset);
    // All limits here are squared lengths: TempSqrDiameter 10000 matches a Diameter of 100, so the
    // two change together. An offset of (300, 400) has the square 250000 and is cut to (60, 80). A
    // move below MinDiameter leaves the knob where it was.
    if (squared < MinDiameter) return;
    if (squared >= TempSqrDiameter) offset = normalized(offset) * Diameter;
    rocker->setLocalPosition(offset);
}

void AdornSliding::onPointerUp(const PointerEvent& /*event*/) {
    if (rocker) rocker->setLocalPosition(Vec3(0));
}

void AdornSliding::update() {
    // A centred knob has no direction, and normalizing a zero vector would divide by zero.
    if (!isActive || !rocker || rocker->localPosition() == Vec3(0)) return;
    GameEvents::OnChangeAdornAngle.raise(normalized(rocker->localPosition()));
}
