#pragma once

#include "bake/sounds/Track.h"

namespace bake::sounds {

/// One clip as its author wrote it. With chords it is a tune: a stereo loop whose tails wrap round to its start.
/// Without, it is a mono effect that starts and ends in silence. Neither ever clips.
class Recipe {
public:
    /// `kit` holds the shared instruments; the recipe may add its own. Throws BakeError at the first fault.
    Recipe(const Source& kit, const Source& recipe);

    std::string renderWav() const;

private:
    void read(const Source& source);
    void readInstrument(const RecipeLine& header, const std::vector<RecipeLine>& rows);
    void readTrack(const RecipeLine& header, const std::vector<RecipeLine>& rows);
    void readSetting(RecipeLine line);
    void readTempo(RecipeLine& line);
    void readChords(const RecipeLine& line);

    bool isTune() const { return !bars_.chords.empty(); }
    double tuneSeconds() const { return bars_.seconds * bars_.chords.size(); }
    int rate() const;
    Channels mix() const;
    void setLoudness(Channels& channels) const;

    std::map<std::string, Instrument> instruments_;
    std::vector<Track> tracks_;
    Bars bars_;
    /// Decibels above the usual level of a tune or an effect.
    double level_ = 0;
    double reverb_ = 0;
    double reverbSeconds_ = 1;
    /// An effect is cut off here; 0 lets it ring out.
    double length_ = 0;
};

}  // namespace bake::sounds
