#pragma once

#include "framework/widgets/VeyButton.h"

/// A button that keeps pulsing for attention, as the video offers do.
class VeyADButton : public VeyButton {
public:
    static constexpr float PulseGrowth = 0.05f;
    static constexpr float PulseSeconds = 0.5f;

    void PlayEmphasisAnimation();
    /// Back to its size, then pulsing again.
    void ToNormal() override;

    float emphasisScale = 1 + PulseGrowth;

protected:
    void start() override;
};
