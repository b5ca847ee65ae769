#pragma once

#include "engine/core/Math.h"

/// What a node of the canvas inherits from the nodes above it.
struct CanvasContext {
    /// Multiplies every colour; its alpha is the opacity.
    Color tint;
    bool grey = false;
    /// In world units.
    Rect clip;
    int order = 0;
    bool blocksTouches = true;
};

/// A component that changes the context for its own node and everything below, while it is enabled.
class CanvasScope {
public:
    virtual void narrow(CanvasContext& context) const = 0;

protected:
    ~CanvasScope() = default;
};
