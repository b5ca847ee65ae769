#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

enum class Key { None, Space, Left, Right, Backspace, Delete, Home, End, Enter, Escape };
enum class PointerButton { Primary, Secondary, Middle };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

    Kind kind;
    /// A screen point: pixels from the bottom left.
    Vec2 position{0};
    /// The mouse is finger 0.
    int finger = 0;
    PointerButton button = PointerButton::Primary;
    /// Notches; y is positive away from the player.
    Vec2 wheel{0};
    Key key = Key::None;
    /// UTF-8.
    std::string text;
};

/// Raw input, pushed by the platform or the driver and seen by the game from the next frame on. Most of the game wants
/// the canvas's pointer events instead.
class Input {
public:
    static void push(InputEvent event);

    /// This frame's events in order.
    static const std::vector<InputEvent>& events();
    /// Where the mouse, or the first finger, last was.
    static Vec2 pointerPosition();
    static bool wasPointerPressed();
    static bool wasPointerReleased();
    static bool wasKeyPressed(Key key);

    /// While off, a finger that lands while another is down is ignored.
    static void setMultiTouch(bool enabled);
    static bool multiTouch();

private:
    friend class Scene;
    static void beginFrame();
};
