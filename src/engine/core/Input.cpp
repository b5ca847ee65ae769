/*
 * Gathers input between frames and hands the game one fixed batch per frame. What push stores is
 * invisible until beginFrame, which runs each event through admit, moves the admitted ones into
 * the frame's list and empties the queue. The queries then read only that list, so they give the
 * same answer all frame, and a press and release that arrive together both show.
 */
#include "engine/core/Input.h"

namespace {

using Kind = InputEvent::Kind;

std::vector<InputEvent> waiting;
std::vector<InputEvent> thisFrame;
/// In the order they landed.
std::vector<int> fingersDown;
Vec2 lastPosition{0};
bool multiTouchEnabled = true;

bool isPrimary(const InputEvent& event, Kind kind) {
    return event.kind == kind && event.button == PointerButton::Primary;
}

/// Follows the fingers, and says whether the game gets to see the event.
bool admit(const InputEvent& event) {
    if (event.kind != Kind::PointerDown && event.kind != Kind::PointerMove && event.kind != Kind::PointerUp)
        return true;
    const bool known = std::ranges::count(fingersDown, event.finger) > 0;
    // A finger whose landing was refused stays unknown, so its moves are dropped too while another
    // finger is down. With no finger down, an unknown one passes, which lets a hovering mouse
    // through.
    if (!known && !fingersDown.empty() && !(multiTouchEnabled && event.kind == Kind::PointerDown)) return false;
    if (fingersDown.empty() || fingersDown.front() == event.finger) lastPosition = event.position;
    if (isPrimary(event, Kind::PointerDown) && !known) fingersDown.push_back(event.finger);
    if (isPrimary(event, Kind::PointerUp)) std::erase(fingersDown, event.finger);
    return true;
}

}  // namespace

void Input::push(InputEvent event) {
    waiting.push_back(std::move(event));
}

const std::vector<InputEvent>& Input::events() {
    return thisFrame;
}

Vec2 Input::pointerPosition() {
    return lastPosition;
}

bool Input::wasPointerPressed() {
    return std::ranges::any_of(thisFrame, [](const InputEvent& event) { return isPrimary(event, Kind::PointerDown); });
}

bool Input::wasPointerReleased() {
    return std::ranges::any_of(thisFrame, [](const InputEvent& event) { return isPrimary(event, Kind::PointerUp); });
}

bool Input::wasKeyPressed(Key key) {
    return std::ranges::any_of(
        thisFrame, [&](const InputEvent& event) { return event.kind == Kind::KeyDown && event.key == key; });
}

void Input::setMultiTouch(bool enabled) {
    multiTouchEnabled = enabled;
}

bool Input::multiTouch() {
    return multiTouchEnabled;
}

void Input::beginFrame() {
    thisFrame.clear();
    for (InputEvent& event : waiting) {
        // Filtering here rather than in push applies the multi-touch setting of this moment.
        if (admit(event)) thisFrame.push_back(std::move(event));
    }
    waiting.clear();
}
