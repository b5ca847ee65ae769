#pragma once

#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

/// The hold-to-sprint button of party harpoon matches. Held with energy left, it sets `GameConfig::isSprintTouch`,
/// plays the sprint sound and spends the reserve in steps of `drainStep` every `drainStep` seconds, each step also
/// being sprint time for the player's fish. A dead fish or an almost empty reserve cannot sprint. Letting go, or the
/// button going out of sight while held (the match ends, a window covers the arena), ends the sprint, so no match
/// starts with a sprint left on. With a keyboard the template binds Space to it, a second finger beside the mouse:
/// the button counts its fingers, a press while it is already held does nothing, and the sprint ends when the last
/// finger lets go.
class EnergyRelease : public Component, public PressHandler {
public:
    static constexpr float drainStep = 0.1f;

    /// Whether the player's fish may sprint now; clears `isSprintTouch` when the reserve is too low.
    static bool sprintAllowed();

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    bool isCanEnergyRelease = false;
    /// Game time of the last drain step; 0 right after a press, so the first step comes in the next frame.
    float LastDownTime = 0;

    bool held() const { return !fingers_.empty(); }

protected:
    void update() override;
    void onDisable() override;

private:
    void press(int finger);
    void lift(int finger);
    void endSprint();

    std::vector<int> fingers_;
};
