#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The drag area over the shop's page. A drag that first moves mostly up or down latches; from the next step on,
/// every step asks the shop to scroll one step that way, however far the pointer went.
class DiamondDrag : public Component, public PressHandler, public DragHandler {
public:
    /// Screen pixels.
    static constexpr float latchPixels = 10;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    /// One drag step to a pointer position.
    void dragTo(Vec2 position);

    Vec2 lastMousePosition{0};
    Vec2 dragMousePosition{0};
    bool checkDragChangeY = false;
};
