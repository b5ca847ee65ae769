/*
 * Turns note and chord names into semitone numbers, and those into frequencies. Both parsers start
 * with takeNoteName, which eats the name from the front of the text and leaves the rest to them.
 * Text that neither can read gives nullopt.
 */
#include "bake/sounds/Harmony.h"

#include <cmath>

namespace bake::sounds {
namespace {

struct Quality {
    std::string_view suffix;
    int third, fifth, seventh;
};

constexpr Quality Qualities[] = {{"", 4, 7, Octave}, {"m", 3, 7, Octave},   {"7", 4, 7, 10},      {"m7", 3, 7, 10},
                                 {"maj7", 4, 7, 11}, {"sus", 5, 7, Octave}, {"dim", 3, 6, Octave}};

/// Takes a letter and its accidental off the front of `text`; gives semitones above C.
std::optional<int> takeNoteName(std::string_view& text) {
    // The position in this string is the semitone, with gaps for the black keys: G is at 7, so
    // "Gb" gives 6.
    constexpr std::string_view Keyboard = "C D EF G A B";
    const size_t key = text.empty() ? Keyboard.npos : Keyboard.find(text[0]);
    if (key == Keyboard.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(key) + accidental;
}

int firstFrom(int low, int pitch) {
    // In C++ the remainder of a negative number is not positive, hence the second step: low 48 and
    // pitch 7 give -5, then 7, and so 55.
    return low + ((pitch - low) % Octave + Octave) % Octave;
}

}  // namespace

std::optional<int> parsePitch(std::string_view text) {
    const auto name = takeNoteName(text);
    if (!name || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
    return MiddleC + (text[0] - '4') * Octave + *name;
}

double hertzOf(double pitch) {
    constexpr int ConcertA = MiddleC + 9;
    return 440 * std::exp2((pitch - ConcertA) / Octave);
}

std::optional<Chord> Chord::parse(std::string_view text) {
    const auto root = takeNoteName(text);
    if (!root) return std::nullopt;
    for (const Quality& quality : Qualities) {
        // The whole remainder must match, so "m7" is not taken for "m".
        if (quality.suffix != text) continue;
        Chord chord;
        chord.root_ = *root;
        chord.third_ = quality.third;
        chord.fifth_ = quality.fifth;
        chord.seventh_ = quality.seventh;
        return chord;
    }
    return std::nullopt;
}

std::optional<int> Chord::tone(std::string_view degree, int low) const {
    const std::pair<std::string_view, int> intervals[] = {
        {"1", 0},      {"3", third_},           {"5", fifth_},          {"7", seventh_},
        {"8", Octave}, {"10", Octave + third_}, {"12", Octave + fifth_}};
    for (const auto& [name, interval] : intervals) {
        // Only the root is folded up to low; the interval goes on top, so "10" on C from 48 is 64.
        if (name == degree) return firstFrom(low, root_) + interval;
    }
    return std::nullopt;
}

// The tones are not sorted: C from 48 gives 52, 55 and 48, the octave having folded onto the root.
std::vector<int> Chord::voicing(int low) const {
    // A seventh chord leaves its root to the bass, which keeps the close voicing clear.
    return {firstFrom(low, root_ + third_), firstFrom(low, root_ + fifth_), firstFrom(low, root_ + seventh_)};
}

}  // namespace bake::sounds
