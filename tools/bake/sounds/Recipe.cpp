/*
 * Reads the shared kit and then the recipe into one set of instruments, settings and tracks. Both
 * follow the same grammar: the first word of an unindented line picks the handler, and the
 * indented lines beneath an instrument or a track travel with it. Order matters, since a track
 * looks up its instrument and uses the tempo and chords at the moment it is read.
 */
#include "bake/sounds/Recipe.h"

namespace bake::sounds {

Recipe::Recipe(const Source& kit, const Source& recipe) {
    read(kit);
    read(recipe);
    if (tracks_.empty()) throw BakeError(recipe.at(1), "the recipe has no track");
}

void Recipe::read(const Source& source) {
    const std::vector<RecipeLine> lines = RecipeLine::readAll(source);
    for (auto next = lines.begin(); next != lines.end();) {
        const RecipeLine& header = *next++;
        // Rows under an instrument or a track are consumed below, so an indented line gets here
        // only at the top of a source or after a setting.
        if (header.indented()) header.fail("an indented line belongs under an instrument or a track");
        const bool isInstrument = header.word(0) == "instrument";
        if (!isInstrument && header.word(0) != "track") {
            readSetting(header);
            continue;
        }
        std::vector<RecipeLine> rows;
        while (next != lines.end() && next->indented()) rows.push_back(*next++);
        if (isInstrument) {
            readInstrument(header, rows);
        } else {
            readTrack(header, rows);
        }
    }
}

void Recipe::readInstrument(const RecipeLine& header, const std::vector<RecipeLine>& rows) {
    header.finish(2);
    if (rows.empty()) header.fail("the instrument has no layers");
    // emplace leaves an existing entry alone and reports false, so a recipe cannot replace an
    // instrument of the kit.
    if (!instruments_.emplace(header.word(1), Instrument(rows.begin(), rows.end())).second) {
        header.fail("there is already an instrument \"" + header.word(1) + "\"");
    }
}

void Recipe::readTrack(const RecipeLine& header, const std::vector<RecipeLine>& rows) {
    const auto instrument = instruments_.find(header.word(1));
    if (instrument == instruments_.end()) header.fail("there is no instrument \"" + header.word(1) + "\"");
    tracks_.emplace_back(header, rows, instrument->second, bars_);
}

void Recipe::readSetting(RecipeLine line) {
    const std::string& name = line.word(0);
    // Tracks already read have turned their steps into seconds, so a new tempo or chord would no
    // longer reach them.
    if (!tracks_.empty()) line.fail("\"" + name + "\" is no track or instrument; settings come before the tracks");
    // Returns early because chords take any number of words, while the check at the end allows a
    // single value.
    if (name == "chords") return readChords(line);

    if (name == "tempo") {
        readTempo(line);
    } else if (name == "level") {
        level_ = line.number(1, -30, 6);
    } else if (name == "length") {
        length_ = line.number(1, 0.1, 30);
    } else if (name == "reverb") {
        reverb_ = line.number(1, 0, 2);
        reverbSeconds_ = line.take("time", 1, 0.2, 6);
    } else {
        line.fail("unknown setting \"" + name + "\"");
    }
    line.finish(2);
}

void Recipe::readTempo(RecipeLine& line) {
    bars_.beats = static_cast<int>(line.take("beats", 4, 2, 12));
    bars_.swing = line.take("swing", 0, 0, 0.5);
    // At 120 beats a minute, a bar of 4 beats lasts 4 * 60 / 120 = 2 seconds.
    bars_.seconds = bars_.beats * 60 / line.number(1, 30, 300);
}

void Recipe::readChords(const RecipeLine& line) {
    if (bars_.seconds == 0) line.fail("chords need a tempo before them");
    line.finish(line.words().size());
    for (size_t i = 1; i < line.words().size(); ++i) {
        const auto chord = Chord::parse(line.word(i));
        if (!chord) line.fail("\"" + line.word(i) + "\" is not a chord");
        bars_.chords.push_back(*chord);
    }
}

}  // namespace bake::sounds
