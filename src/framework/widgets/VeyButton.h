#pragma once

#include "engine/canvas/Button.h"

/// The game's button: it sinks a little under the finger and springs back, so a tap is felt before it acts.
class VeyButton : public Button {
public:
    static constexpr float pressedScale = 0.92f;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

protected:
    void onDisable() override;

private:
    void sink(bool pressed);

    Vec3 restingScale_{1};
    bool pressed_ = false;
};
