/*
 * Shrinks the node on press and restores it on release or when the pointer leaves, each tween
 * replacing the last.
 */
#include "framework/widgets/VeyButton.h"

#include "engine/motion/Tween.h"

REGISTER_COMPONENT(VeyButton);

void VeyButton::start() {
    // Only x is measured, so an even scale is expected; 1 gives 0.9 when pressed.
    NormalScale = node().localScale().x;
    downScale = NormalScale - PressDepth;
}

void VeyButton::onPointerDown(const PointerEvent& event) {
    VeySoundButton::onPointerDown(event);
    Tween::killAll(node());
    Tween::scale(node(), downScale, PressSeconds);
}

void VeyButton::onPointerUp(const PointerEvent& event) {
    VeySoundButton::onPointerUp(event);
    ToNormal();
}

void VeyButton::onPointerExit(const PointerEvent& event) {
    VeySoundButton::onPointerExit(event);
    ToNormal();
}

void VeyButton::ToNormal() {
    Tween::killAll(node());
    Tween::scale(node(), NormalScale, PressSeconds);
}
