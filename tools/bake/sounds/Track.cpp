/*
 * Turns a track's header and rows into timed notes, and those into sound. Effects step on evenly
 * from a start time, while tunes lay a pattern of bars over the chords; both hand their steps to
 * addStep. It keeps in firstHeld_ which notes are still down, so steps must arrive in playing
 * order. Rendering then synthesises, mixes, adds echo and last of all balances the part.
 */
#include "bake/sounds/Track.h"

#include <fmt/format.h>

#include <sstream>

namespace bake::sounds {
namespace {

constexpr double SoftStrength = 0.5;

/// Tracks are compared by their loudest stretch of this many seconds.
constexpr double BalanceWindow = 0.25;

/// Delays the off-beat eighth of every beat, stretching the time around it.
double swung(double beat, double swing) {
    // Whole beats stay put and the half beat moves most: with swing 0.5, beat 1.5 becomes 1.75. Up
    // to the allowed 0.5, later steps still come later.
    const double within = beat - std::floor(beat);
    return beat + swing * std::min(within, 1 - within);
}

}  // namespace

// Works on its own copy of the header, since taking options uses them up. The steps point into
// `rows`, which need to last only until the notes are built.
Track::Track(RecipeLine header, const std::vector<RecipeLine>& rows, Instrument instrument, const Bars& bars)
    : instrument_(std::move(instrument)),
      level_(header.take("level", 0, -60, 20)),
      pan_(header.take("pan", 0, -1, 1)),
      echoDelay_(header.take("echo", 0, 0.01, 2)),
      echoFeedback_(header.take("feedback", 0.3, 0.01, 0.8)),
      transpose_(static_cast<int>(header.take("transpose", 0, -48, 48))) {
    if (rows.empty()) header.fail("the track has no notes");
    for (const RecipeLine& row : rows) row.finish(row.words().size());
    if (bars.chords.empty()) {
        readEffect(header, rows);
    } else {
        readTune(header, rows, bars);
    }
    // Comes after both readers, so an option of the other mode, such as `low` on an effect, is
    // left over and fails.
    header.finish(2);
    if (notes_.empty()) header.fail("the track has no notes");
}

void Track::readEffect(RecipeLine& header, const std::vector<RecipeLine>& rows) {
    double time = header.take("at", 0, 0, 30);
    const double seconds = header.take("step", 0.08, 0.005, 30);
    for (int repeats = static_cast<int>(header.take("repeat", 1, 1, 100)); repeats > 0; --repeats) {
        for (const RecipeLine& row : rows) {
            for (const std::string& word : row.words()) {
                addStep({word, &row}, time, seconds, nullptr);
                time += seconds;
            }
        }
    }
}

void Track::readTune(RecipeLine& header, const std::vector<RecipeLine>& rows, const Bars& bars) {
    const auto low = parsePitch(header.takeText("low", "C4"));
    if (!low) header.fail("low must be a note such as G3");
    low_ = *low;

    const size_t barCount = bars.chords.size();
    const auto first = static_cast<size_t>(header.take("from", 1, 1, barCount)) - 1;
    // Bars are counted from 1 and `to` is included: from=3 to=4 gives first 2 and end 4, the
    // chords at indices 2 and 3.
    const auto end = static_cast<size_t>(header.take("to", barCount, first + 1, barCount));
    const auto steps = static_cast<size_t>(header.take("steps", 2 * bars.beats, 1, 32));
    const auto pattern = splitIntoBars(rows, steps);
    if (pattern.empty()) return;
    if ((end - first) % pattern.size() != 0) {
        header.fail(fmt::format("{} bars of notes do not fill {} bars evenly", pattern.size(), end - first));
    }

    const double beatSeconds = bars.seconds / bars.beats;
    const auto timeOf = [&](size_t step) {
        return swung(static_cast<double>(step) * bars.beats / steps, bars.swing) * beatSeconds;
    };
    for (size_t bar = first; bar < end; ++bar) {
        for (size_t i = 0; i < steps; ++i) {
            // Each step lasts until the next swung one, so swing lengthens and shortens steps
            // without leaving gaps.
            addStep(pattern[(bar - first) % pattern.size()][i], bar * bars.seconds + timeOf(i),
                    timeOf(i + 1) - timeOf(i), &bars.chords[bar]);
        }
    }
}

std::vector<std::vector<Track::Step>> Track::splitIntoBars(const std::vector<RecipeLine>& rows, size_t stepsPerBar) {
    std::vector<std::vector<Step>> bars;
    for (const RecipeLine& row : rows) {
        std::vector<Step> bar;
        const auto closeBar = [&] {
            if (bar.size() != stepsPerBar) row.fail(fmt::format("a bar has {} steps, not {}", bar.size(), stepsPerBar));
            bars.push_back(std::move(bar));
            bar.clear();
        };
        for (const std::string& word : row.words()) {
            if (word == "|") {
                closeBar();
            } else {
                bar.push_back({word, &row});
            }
        }
        // The last bar of a row needs no closing bar line, but no bar can run on into the next
        // row.
        if (!bar.empty()) closeBar();
    }
    return bars;
}

void Track::addStep(const Step& step, double start, double seconds, const Chord* chord) {
    if (step.text == "-") {
        if (firstHeld_ == notes_.size()) step.row->fail("there is no note for \"-\" to hold");
        for (size_t i = firstHeld_; i < notes_.size(); ++i) notes_[i].tone.seconds += seconds;
        return;
    }
    // Set before the return for a rest, so that a hold after a rest finds nothing to lengthen and
    // fails.
    firstHeld_ = notes_.size();
    if (step.text == ".") return;

    const bool soft = step.text.ends_with('\'');
    const auto add = [&](int pitch, int endPitch) {
        notes_.push_back({start, {pitch + transpose_, endPitch + transpose_, seconds}, soft ? SoftStrength : 1});
    };
    // `soft` counts as 1 here and cuts off the closing quote. C4+E4 gives two notes with the same
    // start.
    std::istringstream voices(step.text.substr(0, step.text.size() - soft));
    for (std::string voice; std::getline(voices, voice, '+');) {
        if (chord && voice == "c") {
            for (int pitch : chord->voicing(low_)) add(pitch, pitch);
            continue;
        }
        const size_t arrow = voice.find('>');
        const int pitch = pitchOf(voice.substr(0, arrow), step, chord);
        add(pitch, arrow == voice.npos ? pitch : pitchOf(voice.substr(arrow + 1), step, chord));
    }
}

int Track::pitchOf(const std::string& text, const Step& step, const Chord* chord) const {
    if (text == "x") return MiddleC;
    auto pitch = parsePitch(text);
    // Tried only when the text is no plain pitch. Effects pass no chord, so chord tones fail
    // there.
    if (!pitch && chord) pitch = chord->tone(text, low_);
    if (!pitch) step.row->fail(fmt::format("\"{}\" is not a note", step.text));
    return *pitch;
}

Signal Track::render(int rate) const {
    // A part repeats few different tones, so each is synthesised once.
    std::map<Tone, Signal> played;
    Signal part;
    for (const Note& note : notes_) {
        Signal& sound = played[note.tone];
        // A new map entry is empty, which marks the tone as not yet played; the layers then add up
        // in it. Strength waits until mixing, so soft and loud notes share one sound.
        if (sound.empty()) {
            for (const Layer& layer : instrument_) layer.play(note.tone, rate, sound);
        }
        mixInto(part, sound, note.strength, static_cast<size_t>(note.start * rate));
    }
    if (echoDelay_ > 0) addEcho(part, rate, echoDelay_, echoFeedback_);

    Signal balanced;
    // Measured after the echo, so that counts too. The floor of 1e-6 keeps a silent part from
    // dividing by zero.
    mixInto(balanced, part, gainOf(level_) / std::max(loudnessOf(part, rate, BalanceWindow), 1e-6));
    return balanced;
}

}  // namespace bake::sounds
