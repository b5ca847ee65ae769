#pragma once

#include "bake/sounds/Filter.h"
#include "bake/sounds/RecipeLine.h"
#include "bake/sounds/Signal.h"

namespace bake::sounds {

/// A note as an instrument is asked to play it: it slides from `pitch` to `endPitch` while it is held.
struct Tone {
    int pitch;
    int endPitch;
    double seconds;

    auto operator<=>(const Tone&) const = default;  // NOLINT(modernize-use-nullptr): no pointer here to be null
};

/// One oscillator of an instrument, with its envelope, glide and filter. It always starts and ends in silence.
class Layer {
public:
    explicit Layer(RecipeLine line);

    /// Adds the tone to the start of `signal`.
    void play(const Tone& tone, int rate, Signal& signal) const;

private:
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    void readWave(const RecipeLine& line);
    void readFilter(RecipeLine& line);
    double pitchAt(double time, const Tone& tone) const;
    double levelAt(double time, const Tone& tone) const;
    double shape(double phase, double step) const;

    Wave wave_ = Wave::Sine;
    double level_, ratio_;
    double attack_, decay_, sustain_, release_;
    double glide_, glideTime_;
    double vibrato_, tremolo_, wobbleRate_;
    double fm_, fmRatio_, fmDecay_;
    Filter::Pass pass_ = Filter::Pass::All;
    double cutoff_ = 1, resonance_ = 1, sweep_ = 0, sweepTime_ = 1;
};

}  // namespace bake::sounds
