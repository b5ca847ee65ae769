#include "bake/sounds/Recipe.h"

namespace bake::sounds {
namespace {

constexpr int TuneRate = 32000;
constexpr int EffectRate = 44100;

/// In decibels below full scale: a tune over its whole length, an effect at its loudest moment.
constexpr double TuneLoudness = -29;
constexpr double EffectLoudness = -16;
constexpr double EffectMoment = 0.1;

/// Leaves room for the music under an effect.
constexpr double PeakLimit = 0.7;

/// Lays what rings on past the end over the start.
void wrapTail(Signal& signal, size_t length) {
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

/// Turns the loop so that it starts at the stillest sample just before the downbeat, and so without a click.
void startAtRest(Channels& channels, int rate) {
    const size_t length = channels.front().size();
    const auto height = [&](size_t i) { return std::abs(channels.front()[i]) + std::abs(channels.back()[i]); };
    size_t stillest = 0;
    for (size_t i = length - rate / 25; i < length; ++i) {
        if (height(i) < height(stillest)) stillest = i;
    }
    for (Signal& channel : channels) std::rotate(channel.begin(), channel.begin() + stillest, channel.end());
}

/// Drops the inaudible end, or all beyond `seconds` if that is given, and fades out what is left.
void trim(Signal& signal, int rate, double seconds) {
    const double floor = peakOf(signal) * gainOf(-54);
    while (signal.size() > 1 && std::abs(signal.back()) < floor) signal.pop_back();
    if (seconds > 0) signal.resize(static_cast<size_t>(seconds * rate));
    const size_t fade = std::min<size_t>(rate / 25, signal.size() / 4);
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

std::string Recipe::renderWav() const {
    Channels channels = mix();
    if (isTune()) {
        for (Signal& channel : channels) wrapTail(channel, static_cast<size_t>(tuneSeconds() * rate()));
        startAtRest(channels, rate());
    } else {
        trim(channels.front(), rate(), length_);
    }
    setLoudness(channels);
    return encodeWav(channels, rate());
}

int Recipe::rate() const {
    return isTune() ? TuneRate : EffectRate;
}

Channels Recipe::mix() const {
    Channels channels(isTune() ? 2 : 1);
    for (const Track& track : tracks_) {
        const Signal part = track.render(rate());
        if (isTune()) {
            mixInto(channels[0], part, std::sqrt(1 - track.pan()));
            mixInto(channels[1], part, std::sqrt(1 + track.pan()));
        } else {
            mixInto(channels[0], part, 1);
        }
    }
    for (size_t i = 0; reverb_ > 0 && i < channels.size(); ++i) {
        mixInto(channels[i], reverberate(channels[i], rate(), reverbSeconds_, i), reverb_);
    }
    return channels;
}

void Recipe::setLoudness(Channels& channels) const {
    double loudness = 0;
    double peak = 0;
    for (const Signal& channel : channels) {
        loudness += loudnessOf(channel, rate(), isTune() ? tuneSeconds() : EffectMoment) / channels.size();
        peak = std::max(peak, peakOf(channel));
    }
    if (peak == 0) return;
    const double wanted = gainOf(level_ + (isTune() ? TuneLoudness : EffectLoudness));
    const auto gain = static_cast<float>(std::min(wanted / loudness, PeakLimit / peak));
    for (Signal& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

}  // namespace bake::sounds
