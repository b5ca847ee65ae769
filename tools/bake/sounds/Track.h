#pragma once

#include "bake/sounds/Harmony.h"
#include "bake/sounds/Layer.h"

namespace bake::sounds {

using Instrument = std::vector<Layer>;

/// A tune's bars: how long each is and which chord it has. An effect has none.
struct Bars {
    double seconds = 0;
    /// How late every second eighth note comes, as a share of an eighth.
    double swing = 0;
    int beats = 4;
    std::vector<Chord> chords;
};

/// One instrument's part in a clip: a row of equal steps, each a note, a rest or a hold.
class Track {
public:
    /// `rows` are the indented lines below the `track` line.
    Track(RecipeLine header, const std::vector<RecipeLine>& rows, Instrument instrument, const Bars& bars);

    /// The part in mono, brought to its level whatever the instrument's own strength.
    Signal render(int rate) const;

    /// From -1, left, to 1, right.
    double pan() const { return pan_; }

private:
    struct Step {
        std::string text;
        const RecipeLine* row;
    };

    struct Note {
        double start;
        Tone tone;
        double strength;
    };

    void readEffect(RecipeLine& header, const std::vector<RecipeLine>& rows);
    void readTune(RecipeLine& header, const std::vector<RecipeLine>& rows, const Bars& bars);
    static std::vector<std::vector<Step>> splitIntoBars(const std::vector<RecipeLine>& rows, size_t stepsPerBar);
    void addStep(const Step& step, double start, double seconds, const Chord* chord);
    int pitchOf(const std::string& text, const Step& step, const Chord* chord) const;

    Instrument instrument_;
    double level_, pan_, echoDelay_, echoFeedback_;
    int transpose_;
    int low_ = MiddleC;
    std::vector<Note> notes_;
    /// The notes from this index on are still down, and a hold lengthens them.
    size_t firstHeld_ = 0;
};

}  // namespace bake::sounds
