#pragma once

// What a component derives from to hear the pointer. Each kind of event goes to the touched node or else its nearest
// ancestor with an enabled handler of that kind, and there to every such handler. Only the primary button presses.

#include "engine/canvas/PointerEvent.h"

/// Every down is followed by one up, also when the node is hidden or the window loses focus meanwhile.
class PressHandler {
public:
    virtual bool handlesPresses() const { return true; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    /// The finger slid off the node while pressing it.
    virtual void onPointerExit(const PointerEvent&) {}
    /// After the up, if the finger is still on the node and no other node took the press as a drag.
    virtual void onPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Every begin is followed by one end. There is at most one `onDrag` a frame for each finger.
class DragHandler {
public:
    virtual bool handlesDrags() const { return true; }
    /// Whether the least move starts the drag, as a joystick wants.
    virtual bool dragsAtOnce() const { return false; }
    /// False leaves a drag that starts this way to an ancestor, if one wants it.
    virtual bool wantsDrag(Vec2 /*direction*/) const { return true; }
    /// A finger landed that may go on to drag.
    virtual void onMayDrag(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual bool handlesWheel() const { return true; }
    virtual void onWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

/// Cuts holes into what its node and the nodes below would take.
class HitFilter {
public:
    /// False lets the touch fall through to what lies behind.
    virtual bool takesTouchAt(Vec2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};
