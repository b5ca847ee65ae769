/*
 * Turns drags into carousel events: OnChangeSkin for each move and OnChoiceSkinOver on release.
 */
#include "ui/skins/SkinSlidingArea.h"

#include "engine/canvas/PointerEvent.h"
#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(SkinSlidingArea);

void SkinSlidingArea::onPointerDown(const PointerEvent& event) {
    if (!isCanTouch) return;
    lastMousePosition = Vec3(event.position, 0);
}

void SkinSlidingArea::onDrag(const PointerEvent& event) {
    if (!isCanTouch) return;
    // True means the pointer went left; an unchanged x counts as right.
    GameEvents::OnChangeSkin.raise(event.position.x < lastMousePosition.x);
    // Direction is measured from the previous event, not from the press: x going 300, 280, 290
    // raises true and then false.
    lastMousePosition = Vec3(event.position, 0);
}

void SkinSlidingArea::onPointerUp(const PointerEvent& /*event*/) {
    if (!isCanTouch) return;
    GameEvents::OnChoiceSkinOver.raise();
}
