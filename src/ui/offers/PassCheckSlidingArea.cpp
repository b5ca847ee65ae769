/*
 * Turns a press and release into a swipe event, using the stored press position as the reference.
 */
#include "ui/offers/PassCheckSlidingArea.h"

#include <cmath>

#include "engine/canvas/PointerEvent.h"
#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(PassCheckSlidingArea);

void PassCheckSlidingArea::onPointerDown(const PointerEvent& event) {
    lastMousePosition = Vec3(event.position, 0);
}

void PassCheckSlidingArea::onPointerUp(const PointerEvent& event) {
    release(event.position);
}

void PassCheckSlidingArea::release(Vec2 position) {
    if (std::abs(std::abs(position.x) - std::abs(lastMousePosition.x)) > minSwipe)
        GameEvents::OnChangePassCheck.raise(position.x < lastMousePosition.x ? swipeLeft : swipeRight);
    lastMousePosition = Vec3(0);
}
