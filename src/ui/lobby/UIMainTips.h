#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class ComposeUnit;

/// The idle hint on the merge board: once the player has got past the first fish, ten seconds without a touch bring
/// a finger that drags one fish onto its twin, or taps when no pair is there. The board may also ask it to show the
/// lowest fish the way to recycling. Both stay quiet while the tutorial does the pointing, and a touch hides either.
class UIMainTips : public Component {
public:
    static constexpr float idleSeconds = 10;
    static constexpr float dragSeconds = 1;
    /// Up to this fish the tutorial does the pointing.
    static constexpr int quietUpToFish = 4;

    void fields(Fields& fields) override;

    void StartTime();
    void StopTiming();
    void ShowCompoundTips();

    Handle<Node> moveFinger;
    Handle<Node> clickFinger;
    Handle<ComposeUnit> composeUnit;

protected:
    void wake() override;
    void start() override;
    void update() override;

private:
    static bool active();
    bool fingerShows() const;
    /// Points are in the fingers' parent; the drag repeats until stopped.
    void drag(Vec3 from, Vec3 to);
    void OnMainToRubbish(const std::vector<Vec3>& points);

    Tween drag_;
};
