#include "ui/shop/DiamondDrag.h"

#include <cmath>

#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(DiamondDrag);

void DiamondDrag::onPointerDown(const PointerEvent& event) {
    lastMousePosition = event.position;
    dragMousePosition = event.position;
}

// A drag that began on a button reaches here without its press, so the press position stands in for it.
void DiamondDrag::onBeginDrag(const PointerEvent& event) {
    lastMousePosition = event.pressPosition;
    dragMousePosition = event.pressPosition;
}

void DiamondDrag::onDrag(const PointerEvent& event) {
    dragTo(event.position);
}

void DiamondDrag::dragTo(Vec2 position) {
    const Vec2 previous = dragMousePosition;
    dragMousePosition = position;
    if (checkDragChangeY) GameEvents::OnShopMove.raise(previous.y < position.y, false);
    if (std::abs(position.x - previous.x) < latchPixels && std::abs(position.y - previous.y) > latchPixels) {
        checkDragChangeY = true;
    }
}

void DiamondDrag::onPointerUp(const PointerEvent&) {
    checkDragChangeY = false;
}
