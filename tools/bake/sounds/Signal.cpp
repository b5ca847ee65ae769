/*
 * Does the arithmetic on sample buffers: mixing, measuring, echo, reverb and the final encoding.
 * Echo and reverb both build on feedBack, which needs its buffer lengthened beforehand because it
 * only writes within it. Loudness and reverb both work on a copy with the bass filtered out, so
 * the caller's signal stays as it was. Times come in seconds and are cut down to whole samples.
 */
#include "bake/sounds/Signal.h"

#include <cstdint>

#include "bake/sounds/Filter.h"

namespace bake::sounds {
namespace {

/// Echo and reverb are followed until they have fallen to this.
constexpr double Inaudible = 0.001;

/// Keeps dying feedback out of the denormal range, where arithmetic crawls.
constexpr float DenormalGuard = 1e-18f;

/// Feeds the signal back into itself through a gentle low-pass.
void feedBack(Signal& signal, size_t delay, double feedback) {
    constexpr float Brightness = 0.55f;
    float dulled = 0;
    // Runs forward in place, so signal[i - delay] already holds earlier repeats and each repeat
    // breeds the next.
    for (size_t i = delay; i < signal.size(); ++i) {
        dulled += Brightness * (signal[i - delay] - dulled) + DenormalGuard;
        signal[i] += static_cast<float>(feedback) * dulled;
    }
}

/// An all-pass: smears each reflection in time without colouring it.
void diffuse(Signal& signal, size_t delay) {
    constexpr float Gain = 0.6f;
    // A ring of the last `delay` stored values; `delay` must be at least 1, as the first slot is
    // read at once.
    Signal line(delay);
    size_t at = 0;
    for (float& sample : signal) {
        const float stored = sample + Gain * line[at] + DenormalGuard;
        sample = line[at] - Gain * stored;
        line[at] = stored;
        if (++at == delay) at = 0;
    }
}

Signal withoutBass(Signal signal, int rate, double hertz) {
    Filter filter(Filter::Pass::High, 0.5);
    filter.tune(hertz, rate);
    for (float& sample : signal) sample = static_cast<float>(filter(sample + DenormalGuard));
    return signal;
}

void appendLittleEndian(std::string& bytes, size_t value, int size) {
    // Lowest byte first: 44100, hex AC44, becomes 44 AC. A negative sample wraps round as a
    // size_t, and its low bytes are still its two's complement form.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

void mixInto(Signal& target, const Signal& source, double gain, size_t offset) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += static_cast<float>(gain) * source[i];
}

double peakOf(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudnessOf(const Signal& signal, int rate, double seconds) {
    const Signal heard = withoutBass(signal, rate, 70);
    const auto window = static_cast<size_t>(seconds * rate);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // Drops the sample that leaves the window, so `energy` covers the last `window` samples
        // without summing them afresh.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even if the signal is shorter, so a brief sound measures quieter
    // than a held one of the same strength.
    return std::sqrt(most / window);
}

void addEcho(Signal& signal, int rate, double delay, double feedback) {
    const auto gap = static_cast<size_t>(delay * rate);
    // Counts the repeats until one drops below Inaudible: with feedback 0.3, 5.74 is cut to 5 and
    // 1 is added, and 0.3 to the 6th is about 0.0007. Feedback must lie between 0 and 1.
    const auto repeats = static_cast<size_t>(std::log(Inaudible) / std::log(feedback)) + 1;
    signal.resize(signal.size() + gap * repeats);
    feedBack(signal, gap, feedback);
}

Signal reverberate(const Signal& dry, int rate, double seconds, size_t channel) {
    // In seconds, and unrelated to each other so that no pitch rings out.
    constexpr double Walls[] = {0.0277, 0.0313, 0.0359, 0.0397, 0.0431, 0.0479};
    constexpr double Diffusers[] = {0.0113, 0.0071, 0.0029};
    const double stretch = rate * (1 + 0.037 * channel);

    Signal input = withoutBass(dry, rate, 250);
    input.resize(input.size() + static_cast<size_t>(seconds * rate));
    Signal wet;
    for (double wall : Walls) {
        const auto delay = static_cast<size_t>(wall * stretch);
        Signal bounced = input;
        // A reflection makes seconds / wall trips in the given time, so this gain per trip brings
        // it down to 0.001 by then: about 0.83 for the first wall and 1 second.
        feedBack(bounced, delay, std::pow(Inaudible, wall / seconds));
        mixInto(wet, bounced, 1.0 / std::size(Walls), delay);
    }
    for (double diffuser : Diffusers) diffuse(wet, static_cast<size_t>(diffuser * stretch));
    return wet;
}

std::string encodeWav(const Channels& channels, int rate) {
    constexpr size_t HeaderRest = 36, FormatSize = 16, Pcm = 1, SampleSize = 2;
    const size_t frameSize = channels.size() * SampleSize;
    const size_t frames = channels.front().size();

    std::string bytes = "RIFF";
    appendLittleEndian(bytes, HeaderRest + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, FormatSize, 4);
    appendLittleEndian(bytes, Pcm, 2);
    appendLittleEndian(bytes, channels.size(), 2);
    appendLittleEndian(bytes, rate, 4);
    appendLittleEndian(bytes, rate * frameSize, 4);
    appendLittleEndian(bytes, frameSize, 2);
    appendLittleEndian(bytes, SampleSize * 8, 2);
    bytes += "data";
    appendLittleEndian(bytes, frames * frameSize, 4);
    for (size_t i = 0; i < frames; ++i) {
        // Writes frame by frame with the channels side by side. Samples must lie within -1 to 1,
        // or the two bytes kept would wrap round.
        for (const Signal& channel : channels)
            appendLittleEndian(bytes, std::lround(channel[i] * INT16_MAX), SampleSize);
    }
    return bytes;
}

}  // namespace bake::sounds
