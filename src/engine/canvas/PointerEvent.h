#pragma once

#include "engine/core/Input.h"

/// One finger at one moment. Points are screen pixels from the bottom left; Canvas::screenToLocal converts them.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last drag event, or the press.
    Vec2 delta{0};
    /// Notches; y is positive away from the player.
    Vec2 wheel{0};
    /// The mouse is finger 0; keys standing for fingers are negative.
    int finger = 0;
    PointerButton button = PointerButton::Primary;
    /// Whether this press has become a drag.
    bool dragging = false;
};
