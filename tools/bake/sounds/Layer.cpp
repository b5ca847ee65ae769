/*
 * Renders one voice of a sound, an oscillator or noise shaped by an envelope and a filter, and
 * adds it to a shared signal. The constructor reads the recipe line once, and play leaves the
 * layer unchanged, so one layer can play many tones. For each block play asks pitchAt and levelAt
 * for the slow changes, and shape gives the wave sample by sample.
 */
#include "bake/sounds/Layer.h"

#include <random>

#include "bake/sounds/Harmony.h"

namespace bake::sounds {
namespace {

constexpr double Pi = std::numbers::pi;

/// Envelopes, pitch and cutoff are worked out once in this many samples.
constexpr size_t Block = 16;

/// 1 at first, a hundredth after `seconds`.
double falling(double time, double seconds) {
    return std::exp(-4.6 * time / seconds);
}

double easeIn(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(Pi * std::max(progress, 0.0));
}

double wrapped(double phase) {
    return phase - std::floor(phase);
}

/// A sawtooth whose jump is rounded over one sample either side, against aliasing.
double saw(double phase, double step) {
    const double afterJump = std::max(1 - phase / step, 0.0);
    const double beforeJump = std::max(1 - (1 - phase) / step, 0.0);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

}  // namespace

// The defaults of release_ and fmDecay_ read sustain_ and decay_. Members are initialised in the
// order the class declares them, so those two must be declared first.
Layer::Layer(RecipeLine line)
    : level_(line.take("level", 1, 0.001, 10)),
      ratio_(line.take("ratio", 1, 0.1, 32)),
      attack_(line.take("attack", 0.004, 0.001, 10)),
      decay_(line.take("decay", 1, 0.005, 30)),
      sustain_(line.take("sustain", 0, 0, 1)),
      release_(line.take("release", sustain_ > 0 ? 0.08 : decay_, 0.005, 30)),
      glide_(line.take("glide", 0, -48, 48)),
      glideTime_(line.take("glideTime", 0.1, 0.001, 10)),
      vibrato_(line.take("vibrato", 0, 0, 12)),
      tremolo_(line.take("tremolo", 0, 0, 1)),
      wobbleRate_(line.take("rate", 5.5, 0.1, 100)),
      fm_(line.take("fm", 0, 0, 10)),
      fmRatio_(line.take("fmRatio", 1, 0.1, 32)),
      fmDecay_(line.take("fmDecay", decay_, 0.005, 30)) {
    readWave(line);
    readFilter(line);
    line.finish(1);
}

void Layer::readWave(const RecipeLine& line) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                      {"triangle", Wave::Triangle},
                                                      {"saw", Wave::Saw},
                                                      {"square", Wave::Square},
                                                      {"noise", Wave::Noise}};
    const auto found = waves.find(line.word(0));
    if (found == waves.end()) line.fail("unknown wave \"" + line.word(0) + "\"");
    wave_ = found->second;
}

void Layer::readFilter(RecipeLine& line) {
    constexpr std::pair<const char*, Filter::Pass> Passes[] = {
        {"lowpass", Filter::Pass::Low}, {"bandpass", Filter::Pass::Band}, {"highpass", Filter::Pass::High}};
    for (const auto& [option, pass] : Passes) {
        const double cutoff = line.take(option, 0, 0.1, 64);
        if (cutoff == 0) continue;
        if (pass_ != Filter::Pass::All) line.fail("a layer has one filter");
        pass_ = pass;
        cutoff_ = cutoff;
        resonance_ = line.take("q", 0.707, 0.3, 30);
        sweep_ = line.take("sweep", 0, -72, 72);
        sweepTime_ = line.take("sweepTime", decay_, 0.005, 30);
    }
}

double Layer::pitchAt(double time, const Tone& tone) const {
    const double slide = (tone.endPitch - tone.pitch) * std::min(time / tone.seconds, 1.0);
    // glide_ is the distance from the tone at the start: -12 begins an octave below and rises to
    // it. The slide reaches endPitch at tone.seconds and stays there through the release.
    return tone.pitch + slide + glide_ * falling(time, glideTime_) + vibrato_ * std::sin(2 * Pi * wobbleRate_ * time);
}

double Layer::levelAt(double time, const Tone& tone) const {
    const double body = sustain_ + (1 - sustain_) * falling(std::max(time - attack_, 0.0), decay_);
    const double released = std::clamp((time - tone.seconds) / release_, 0.0, 1.0);
    const double wobble = 1 - tremolo_ * (0.5 - 0.5 * std::cos(2 * Pi * wobbleRate_ * time));
    // The factors multiply, so a release that begins during attack or decay starts from the level
    // reached, without a jump.
    return level_ * easeIn(time / attack_) * body * (1 - easeIn(released)) * wobble;
}

double Layer::shape(double phase, double step) const {
    switch (wave_) {
        case Wave::Triangle: return 1 - 4 * std::abs(wrapped(phase + 0.25) - 0.5);
        case Wave::Saw: return saw(wrapped(phase), step);
        // Two saws half a turn apart cancel their slopes, which leaves -1 and then 1, with both
        // jumps rounded.
        case Wave::Square: return saw(wrapped(phase), step) - saw(wrapped(phase + 0.5), step);
        default: return std::sin(2 * Pi * phase);
    }
}

void Layer::play(const Tone& tone, int rate, Signal& signal) const {
    const auto length = static_cast<size_t>((tone.seconds + release_) * rate);
    // The last block may run past length, so there is room for one more. Samples already there are
    // kept, as layers add up.
    signal.resize(std::max(signal.size(), length + Block));

    std::mt19937 noise(tone.pitch);
    Filter filter(pass_, resonance_);
    double phase = 0;
    double level = 0;
    for (size_t start = 0; start < length; start += Block) {
        // Values are worked out for the end of the block, and level moves there in equal steps, as
        // a sudden change would click.
        const double time = static_cast<double>(start + Block) / rate;
        const double hertz = hertzOf(pitchAt(time, tone)) * ratio_;
        const double step = hertz / rate;
        // Divided by 2 pi, the depth is in turns like phase: an fm of 1 bends by about 0.159.
        const double depth = fm_ * falling(time, fmDecay_) / (2 * Pi);
        // An overtone too high for the sample rate would fold back as a false note.
        const double levelStep = ((step < 0.45 ? levelAt(time, tone) : 0) - level) / Block;
        // The cutoff is a multiple of the tone's frequency, so it follows the pitch; a sweep of 12
        // starts it an octave higher.
        filter.tune(hertz * cutoff_ * std::exp2(sweep_ * falling(time, sweepTime_) / Octave), rate);

        for (size_t i = start; i < start + Block; ++i) {
            // phase is left to grow, because wrapping it would make this sine jump when fmRatio_
            // is not whole.
            const double bend = depth > 0 ? depth * std::sin(2 * Pi * phase * fmRatio_) : 0;
            const double raw = wave_ == Wave::Noise ? 2.0 * noise() / noise.max() - 1 : shape(phase + bend, step);
            signal[i] += static_cast<float>(filter(raw) * level);
            phase += step;
            level += levelStep;
        }
    }
}

}  // namespace bake::sounds
