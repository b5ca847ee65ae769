/*
 * Maps a fraction of time to progress along one of several curves.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

float eased(Ease ease, float t) {
    // The formulas do not all land on 1: OutExpo gives about 0.999 there.
    if (t >= 1) return 1;
    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
        case Ease::OutBack: return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    }
    return t;
}
