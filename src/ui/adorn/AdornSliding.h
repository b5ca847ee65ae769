#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

/// The little stick of the adornments window that turns the fish on show. The base jumps to the finger, the knob
/// follows it within a ring, and while the knob is off centre its direction goes out every frame.
class AdornSliding : public Component, public PressHandler, public DragHandler {
public:
    void fields(Fields& fields) override;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }

    Handle<Node> rocker;
    Handle<Node> trochalDisk;
    float MinDiameter = 1;
    float TempSqrDiameter = 10000;
    float Diameter = 100;
    bool isActive = true;

protected:
    void update() override;

private:
    /// Where the finger came down, in the stick's rectangle.
    Vec3 lastPosition_{0};
};
