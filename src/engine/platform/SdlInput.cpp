/*
 * Translates one SDL event into the engine's InputEvent, or into nothing when the game has no use
 * for it. Mouse and touch positions both become fractions of the window and then pass through
 * `screenPoint`, so they share one space: pixels with the origin at the bottom left.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/core/Device.h"

namespace {

using Kind = InputEvent::Kind;

// SDL counts y downwards, so it is flipped. On a 1080 by 1920 screen (0.25, 0.25) becomes (270,
// 1440).
Vec2 screenPoint(Vec2 fractionFromTopLeft) {
    return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * Vec2(Device::current().screenSize);
}

/// The mouse moves in window units, which on a dense display are not pixels.
Vec2 mousePoint(SDL_Window& window, int x, int y) {
    glm::ivec2 size{1};
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // The half aims at the middle of a window unit. In a window 400 units wide and 800 pixels
    // across, x = 0 becomes pixel 1.
    return screenPoint((Vec2(x, y) + 0.5f) / Vec2(size));
}

std::optional<InputEvent> buttonEvent(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    // SDL numbers left, middle and right 1 to 3, so this drops the extra side buttons.
    if (event.button > SDL_BUTTON_RIGHT) return std::nullopt;
    return InputEvent{.kind = event.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                      .position = mousePoint(window, event.x, event.y),
                      .button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Primary
                                : event.button == SDL_BUTTON_RIGHT ? PointerButton::Secondary
                                                                   : PointerButton::Middle};
}

std::optional<InputEvent> touchEvent(Kind kind, const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    constexpr Uint64 fingerNumbers = 1 << 20;
    // Folds SDL's 64-bit id into an int from 1 to 1048576, so a finger is never 0. The cast to
    // unsigned comes first because the id is signed and a negative remainder would break that
    // range.
    return InputEvent{.kind = kind,
                      .position = screenPoint({event.x, event.y}),
                      .finger = 1 + static_cast<int>(static_cast<Uint64>(event.fingerId) % fingerNumbers)};
}

// Letters and digits are absent, since typed characters arrive as SDL_TEXTINPUT. The back key of a
// phone acts as Escape.
Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        default: return Key::None;
    }
}

std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.sym);
    // Holding these keeps moving or deleting, as in a text field. A held Enter or Space gives a
    // single KeyDown.
    const bool repeats = key == Key::Left || key == Key::Right || key == Key::Backspace || key == Key::Delete;
    if (key == Key::None || (event.repeat && !repeats)) return std::nullopt;
    return InputEvent{.kind = event.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, .key = key};
}

}  // namespace

std::optional<InputEvent> toInputEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return buttonEvent(event.button, window);
        case SDL_MOUSEMOTION:
            return InputEvent{.kind = Kind::PointerMove,
                              .position = mousePoint(window, event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a step that smooth wheels and touchpads
            // send.
            return InputEvent{.kind = Kind::Wheel,
                              .position = mousePoint(window, event.wheel.mouseX, event.wheel.mouseY),
                              .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
        // Fingers use the same kinds as the mouse, told apart by their finger number.
        case SDL_FINGERDOWN: return touchEvent(Kind::PointerDown, event.tfinger);
        case SDL_FINGERMOTION: return touchEvent(Kind::PointerMove, event.tfinger);
        case SDL_FINGERUP: return touchEvent(Kind::PointerUp, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return keyEvent(event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        // An empty result tells the caller to ignore the event.
        default: return std::nullopt;
    }
}
