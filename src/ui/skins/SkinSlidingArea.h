#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The swipe rectangle over the skin carousel. Each drag event steps the row one way or the other by the side the
/// finger moved to, and the release lets the row settle. It does nothing while swiping is not allowed, as for a fish
/// with a single skin.
class SkinSlidingArea : public Component, public PressHandler, public DragHandler {
public:
    void initSkinSliding(bool isCan) { isCanTouch = isCan; }
    bool canTouch() const { return isCanTouch; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void onDrag(const PointerEvent& event) override;

private:
    Vec3 lastMousePosition{0};
    bool isCanTouch = false;
};
