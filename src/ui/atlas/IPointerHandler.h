#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The touch surface of the handbook window. Drags step the camera along the column; a press that never dragged at
/// all is a tap on the set, sent on as a world point on the finger's ray through the main camera.
class IPointerHandler : public Component, public PressHandler, public DragHandler {
public:
    /// Squared pixels a finger moves before a drag step.
    static constexpr float dragStepSquared = 5;
    /// World units ahead of the camera at which a tap is placed on its way to the set.
    static constexpr float tapDepth = 1;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void onDrag(const PointerEvent& event) override;

    Vec3 _lastMousePosition{0};
    bool _isHaveDrag = false;
};
