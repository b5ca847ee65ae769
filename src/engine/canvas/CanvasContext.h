#pragma once

#include "engine/core/Math.h"

/// A clip that cuts nothing: far beyond any screen, yet finite for the sums made with it.
inline Rect noClip() {
    constexpr float far = 1e30f;
    return {Vec2(-far), Vec2(far)};
}

/// What a node of the canvas inherits from the nodes above it.
struct CanvasContext {
    /// Multiplies every colour; its alpha is the opacity.
    Color tint;
    bool grey = false;
    /// In world units.
    Rect clip = noClip();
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
