#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Where the off-screen arrows of a match sit, so that each can be read: none on a panel of the HUD (the board, the
/// counters, the clock, the back button) and none on another arrow. Each arrow starts where its target's direction
/// meets the usable area and keeps that place when it is free; otherwise it slides along the area's edge, either way,
/// to the nearest place that is off the panels and clear of the arrows placed before it. Plain arithmetic in the
/// arrows' parent's units.
class PointerLayout {
public:
    /// Where arrows may sit: the usable area of the screen.
    Rect area;
    /// What they stay off, as the panels' own rectangles.
    std::vector<Rect> panels;
    /// How far an arrow's centre stays from a panel's edge: the arrow and its label stick out this far.
    float clearance = 70;
    /// How far apart two arrows' centres stay at least, across or else up and down: an arrow's label is wider than
    /// it is tall.
    Vec2 spacing{150, 100};

    /// The places for arrows that would sit at `aims`, in the same order. The same aims give the same places.
    std::vector<Vec2> place(const std::vector<Vec2>& aims) const;
    /// Whether a point lies on a panel, clearance included.
    bool onPanel(Vec2 point) const;

    /// How finely an arrow slides along the edge to find a free place.
    static constexpr float slideStep = 10;

private:
    bool isFree(Vec2 point, const std::vector<Vec2>& placed) const;
    /// The way round the area's edge, anticlockwise from its bottom-left corner, and back.
    float perimeter() const;
    float alongEdge(Vec2 point) const;
    Vec2 edgePoint(float along) const;
};
