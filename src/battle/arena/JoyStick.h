#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

/// The floating stick of the match screen. The base disk jumps to where a finger lands on the left part of the
/// screen, the knob follows the finger within a ring, and while it is off centre the knob's direction goes out every
/// frame through `OnMove`, which steers the player's fish. Offsets are screen pixels.
class JoyStick : public Component, public PressHandler, public DragHandler {
public:
    /// The steering direction in screen axes (x right, y up), of length 1, or zero when the stick is centred.
    static inline Event<Vec2> OnMove;

    static bool isActive() { return isActive_; }
    /// Switching it off also lets go of the stick, as lifting the finger would.
    static void setIsActive(bool active);
    /// Null while no joystick lives.
    static JoyStick* instance() { return joyStick_.get(); }

    void fields(Fields& fields) override;

    Handle<Node> rocker;
    Handle<Node> trochalDisk;
    /// From this squared offset on, the knob stays on the ring.
    float TempSqrDiameter = 10000;
    float Diameter = 100;
    /// Squared offsets below this are a finger resting, not a drag.
    float MinDiameter = 5;
    /// A share of the screen width until the stick wakes, then pixels: touches to the right of it are not the stick's.
    float screenWidth = 1;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }

protected:
    void wake() override;
    void update() override;
    void onDestroy() override;

private:
    void setShowState(bool state);
    void release();
    void OnGameFormalStart();
    Vec2 knobDirection() const;

    Vec3 lastMousePosition_{0};

    static inline bool isActive_ = false;
    static inline Handle<JoyStick> joyStick_;
};
