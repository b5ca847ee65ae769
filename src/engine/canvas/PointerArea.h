/*
 * Passes pointer callbacks on to signals, whose subscribers also decide what the area handles.
 * Pointer asks the handles methods when a press begins and keeps the handlers it found, so a first
 * press subscription made after the down does not hear that press's up.
 */
#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

/// The pointer on a node's rectangle, as events. Kinds that nobody subscribed to pass on to the ancestors.
class PointerArea : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    using Signal = Event<const PointerEvent&>;

    Signal pressed;
    Signal released;
    Signal exited;
    Signal clicked;
    Signal dragBegan;
    Signal dragged;
    Signal dragEnded;
    Signal wheeled;

    void fields(Fields& fields) override;

private:
    // One subscriber claims the whole group: listening only to clicked also keeps downs and ups
    // from the ancestors. With none, a running area can still be hit, and the search continues
    // upwards from its node.
    bool handlesPresses() const override;
    bool handlesDrags() const override;
    bool handlesWheel() const override { return !wheeled.empty(); }
    bool dragsAtOnce() const override { return dragsAtOnce_; }
    void onPointerDown(const PointerEvent& event) override { pressed.raise(event); }
    void onPointerUp(const PointerEvent& event) override { released.raise(event); }
    void onPointerExit(const PointerEvent& event) override { exited.raise(event); }
    void onPointerClick(const PointerEvent& event) override { clicked.raise(event); }
    void onBeginDrag(const PointerEvent& event) override { dragBegan.raise(event); }
    void onDrag(const PointerEvent& event) override { dragged.raise(event); }
    void onEndDrag(const PointerEvent& event) override { dragEnded.raise(event); }
    void onWheel(const PointerEvent& event) override { wheeled.raise(event); }

    bool dragsAtOnce_ = false;
};
