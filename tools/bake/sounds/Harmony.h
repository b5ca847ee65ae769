#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bake::sounds {

/// Pitches are counted in semitones; this is middle C.
constexpr int MiddleC = 60;
constexpr int Octave = 12;

/// Reads "C4", "F#5" or "Bb2".
std::optional<int> parsePitch(std::string_view text);

double hertzOf(double pitch);

/// One bar's harmony, from which accompanying tracks pick their notes.
class Chord {
public:
    /// Reads "C", "F#m", "G7", "Dm7", "Bbmaj7", "Asus" or "Bdim".
    static std::optional<Chord> parse(std::string_view text);

    /// Degree "1", "3", "5", "7", "8", "10" or "12" over the first root at or above `low`.
    std::optional<int> tone(std::string_view degree, int low) const;

    /// All tones folded into the octave from `low`, so that voices move little from chord to chord.
    std::vector<int> voicing(int low) const;

private:
    int root_ = 0;
    int third_ = 0;
    int fifth_ = 0;
    /// A triad has the octave here.
    int seventh_ = 0;
};

}  // namespace bake::sounds
