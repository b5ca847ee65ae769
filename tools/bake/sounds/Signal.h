#pragma once

#include <string>
#include <vector>

namespace bake::sounds {

/// One channel of sound, full scale being -1 to 1.
using Signal = std::vector<float>;

/// One signal for mono; left and right, equally long, for stereo.
using Channels = std::vector<Signal>;

double gainOf(double decibels);

/// Adds `source` from sample `offset` on, lengthening `target` as needed.
void mixInto(Signal& target, const Signal& source, double gain, size_t offset = 0);

double peakOf(const Signal& signal);

/// The RMS level of the loudest stretch of `seconds`, discounting the deep bass that ears and phones hardly notice.
double loudnessOf(const Signal& signal, int rate, double seconds);

/// Repeats that come `delay` seconds apart, each duller than the last and `feedback` times as loud.
void addEcho(Signal& signal, int rate, double delay, double feedback);

/// The reflections alone, dying away over `seconds`. Each `channel` hears a slightly different room.
Signal reverberate(const Signal& dry, int rate, double seconds, size_t channel);

/// A 16-bit PCM WAV file.
std::string encodeWav(const Channels& channels, int rate);

}  // namespace bake::sounds
