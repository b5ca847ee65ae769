/*
 * Splits a signal into low, band and high parts, one sample per call, and returns the part chosen.
 * Two states carry over between calls, so one object serves one signal, and tune has to come first
 * unless the pass is All.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sounds {

/// A two-pole state-variable filter, which stays stable while its cutoff is swept.
class Filter {
public:
    enum class Pass { All, Low, Band, High };

    explicit Filter(Pass pass, double resonance = 0.707) : pass_(pass), damping_(1 / resonance) {}

    void tune(double hertz, int rate) {
        // The tangent grows without bound towards half the sample rate; the cap holds it near 6.3.
        slope_ = std::tan(std::numbers::pi * std::min(hertz / rate, 0.45));
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    double operator()(double input) {
        if (pass_ == Pass::All) return input;
        const double band = scale_ * (bandState_ + slope_ * (input - lowState_));
        const double low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        if (pass_ == Pass::Low) return low;
        // Scaled by the damping, the band peaks at 1 whatever the resonance.
        return pass_ == Pass::Band ? band * damping_ : input - damping_ * band - low;
    }

private:
    Pass pass_;
    double damping_;
    double slope_ = 0;
    double scale_ = 1;
    double bandState_ = 0;
    double lowState_ = 0;
};

}  // namespace bake::sounds
