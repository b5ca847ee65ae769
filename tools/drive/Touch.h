#pragma once

#include <optional>

#include "engine/core/Input.h"

class Node;
class RandomStream;

/// The driver's finger: the mouse's events, pushed as the platform would push them and seen through the canvas's hit
/// testing, one step a frame.
class Touch {
public:
    /// A screen point where the node, or the button it lies on, takes the touch. Throws a Fault when it is hidden
    /// or another node would take the touch everywhere on it.
    static Vec2 aimAt(const Node& node);
    /// Whether `aimAt` would find such a point.
    static bool canTouch(const Node& node) { return reachablePoint(node).has_value(); }
    /// A random such point, or nothing.
    static std::optional<Vec2> aimSomewhere(const Node& node, RandomStream& random);
    /// The screen point this far from `point` in the units of the node's canvas, y up.
    static Vec2 offset(const Node& node, Vec2 point, Vec2 canvasUnits);

    bool isDown() const { return down_; }
    /// Moves over the point and presses there in one frame: the press lands where it was aimed in the frame before.
    void press(Vec2 point);
    /// In even steps, one a frame.
    void slideTo(Vec2 point);
    /// Throws a Fault when the finger is not down.
    void release();

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);

private:
    static std::optional<Vec2> reachablePoint(const Node& node);
    void push(InputEvent::Kind kind, Vec2 point);

    Vec2 position_{0};
    bool down_ = false;
};
