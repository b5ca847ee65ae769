#pragma once

#include "framework/widgets/VeySoundButton.h"

/// A sound button that shrinks a little while it is held.
class VeyButton : public VeySoundButton {
public:
    static constexpr float PressDepth = 0.1f;
    static constexpr float PressSeconds = 0.2f;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

    /// Back to the size it had when it started.
    virtual void ToNormal();

    float NormalScale = 1;
    float downScale = 1 - PressDepth;

protected:
    void start() override;
};
