#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The swipe area over the track cards: a press and release far enough apart sideways turns the cards one seat.
/// Dragging in between does nothing.
class PassCheckSlidingArea : public Component, public PressHandler {
public:
    /// Screen units the two positions must differ by, measured as the driver and the finger give them.
    static constexpr float minSwipe = 5;
    static constexpr int swipeLeft = 1;
    static constexpr int swipeRight = 2;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    /// Raises `OnChangePassCheck` when the release is a swipe from the press.
    void release(Vec2 position);

    Vec3 lastMousePosition{0};
};
