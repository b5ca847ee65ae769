#include "framework/widgets/VeyButton.h"

#include "engine/motion/Tween.h"

REGISTER_COMPONENT(VeyButton);

namespace {
constexpr float sinkSeconds = 0.08f;
}

void VeyButton::onPointerDown(const PointerEvent& event) {
    Button::onPointerDown(event);
    if (usable()) sink(true);
}

void VeyButton::onPointerUp(const PointerEvent& event) {
    Button::onPointerUp(event);
    sink(false);
}

void VeyButton::onDisable() {
    Button::onDisable();
    sink(false);
}

void VeyButton::sink(bool pressed) {
    if (std::exchange(pressed_, pressed) == pressed) return;
    if (pressed) restingScale_ = node().localScale();
    Tween::killAll(node());
    // On real time, so that a button still answers while the game is held.
    Tween::scale(node(), pressed ? restingScale_ * pressedScale : restingScale_, sinkSeconds).realTime();
}
