/*
 * Pulses between the resting scale and 0.05 above it.
 */
#include "framework/widgets/VeyADButton.h"

#include "engine/motion/Tween.h"

REGISTER_COMPONENT(VeyADButton);

void VeyADButton::start() {
    // The base measures `NormalScale`, which the pulse size needs.
    VeyButton::start();
    emphasisScale = NormalScale + PulseGrowth;
    PlayEmphasisAnimation();
}

void VeyADButton::PlayEmphasisAnimation() {
    Tween::scale(node(), emphasisScale, PulseSeconds).loops(Tween::forever, LoopStyle::BackAndForth);
}

void VeyADButton::ToNormal() {
    // The endless pulse would otherwise compete with the return.
    Tween::killAll(node());
    Tween::scale(node(), NormalScale, PressSeconds).onComplete([this] { PlayEmphasisAnimation(); });
}
