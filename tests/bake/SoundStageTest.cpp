/*
 * Bakes sound recipes and measures the resulting WAV files. Small recipes written into a temporary
 * folder test the error messages and the timing, while the shipped recipes are baked to check
 * levels, clicks and loop joins. Clip turns a file into samples per channel, on which the helpers
 * for peak, loudness and steepness work. The tests of shipped sounds read the project by relative
 * paths and so must run from its root.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "bake/Bake.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

/// A baked WAV file, channel by channel.
struct Clip {
    // Expects 16-bit samples that begin at byte 44, right after a plain WAV header; it does not
    // search for chunks. The channel count is read at byte 22 and the sample rate at byte 24.
    explicit Clip(const std::filesystem::path& file) {
        const std::string bytes = readFile(file);
        const auto word = [&](size_t at) {
            int16_t value;
            std::memcpy(&value, &bytes.at(at), sizeof value);
            return value;
        };
        const size_t channelCount = word(22);
        // Just the low 16 bits of the rate are read. The cast keeps rates above 32767 positive:
        // 44100 read as a signed word would be -21436.
        rate = static_cast<uint16_t>(word(24));
        channels.resize(channelCount);
        // One step covers one sample of each channel, so 4 bytes in stereo, with left at 44 and
        // right at 46 for the first. The condition drops an incomplete group at the end. Dividing
        // by 32768 brings the values into the range from -1 to just under 1.
        for (size_t at = 44; at + 2 * channelCount <= bytes.size(); at += 2 * channelCount) {
            for (size_t channel = 0; channel < channelCount; ++channel)
                channels[channel].push_back(word(at + 2 * channel) / 32768.0);
        }
        // A copy of the first channel, for the checks that need just one.
        samples = channels.front();
    }

    // Covers the first channel from `from` up to but not including `to`, which must not exceed the
    // number of samples.
    double peak(size_t from, size_t to) const {
        double most = 0;
        for (size_t i = from; i < to; ++i) most = std::max(most, std::abs(samples[i]));
        return most;
    }

    size_t rate;
    std::vector<std::vector<double>> channels;
    std::vector<double> samples;
};

double decibels(double gain) {
    // The floor turns silence into -180 dB instead of minus infinity, so comparisons still work. A
    // gain of 0.1 gives -20.
    return 20 * std::log10(std::max(gain, 1e-9));
}

/// The root mean square of a stretch of one channel.
double loudnessOf(const std::vector<double>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    // The stretch must not be empty, or this divides zero by zero.
    return std::sqrt(sum / static_cast<double>(to - from));
}

/// The largest change from one sample to the next in a stretch.
double steepest(const std::vector<double>& samples, size_t from, size_t to) {
    double most = 0;
    for (size_t i = from + 1; i < to; ++i) most = std::max(most, std::abs(samples[i] - samples[i - 1]));
    return most;
}

/// A recipe's own `level`, by which it is meant to stand out from the others.
double levelOf(const std::filesystem::path& recipe) {
    std::istringstream lines(readFile(recipe));
    for (std::string line; std::getline(lines, line);) {
        // The space belongs to the match, and the number starts after those six characters. The
        // first such line counts.
        if (line.starts_with("level ")) return std::stod(line.substr(6));
    }
    // A recipe without the setting is expected at the plain loudness of its sort.
    return 0;
}

class SoundStageTest : public testing::Test {
protected:
    // Bakes one recipe beside a kit whose sole instrument is "tone", which is why the recipes
    // below may name "tone" while "harp" is unknown. Both files are written anew on each call, so
    // one test can bake many recipes in turn.
    std::vector<std::string> bakeRecipe(const std::string& recipe) {
        writeFile(folder / "content/sounds/instruments.kit", "instrument tone\n  sine sustain=1 release=0.5\n");
        writeFile(folder / "content/sounds/a.sound", recipe);
        return Bake(folder.path(), folder / "build").runOnly(StageOrder::Sounds).errors;
    }

    TempFolder folder;
};

TEST_F(SoundStageTest, AFaultyRecipeFailsWithItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"# nothing", "1: the recipe has no track"},
        {"volume 3", "1: unknown setting \"volume\""},
        {"level loud", "1: level must be a number from -30 to 6, not \"loud\""},
        {"track harp\n  C4", "1: there is no instrument \"harp\""},
        {"track tone stop=1\n  C4", "1: unknown option \"stop\""},
        {"track tone\n  . .", "1: the track has no notes"},
        {"track tone\n\n  C4 H4", "3: \"H4\" is not a note"},
        {"track tone\n  C4 . -", "2: there is no note for \"-\" to hold"},
        {"instrument harp\n  wobble", "2: unknown wave \"wobble\""},
        {"tempo 90\nchords C Gx", "2: \"Gx\" is not a chord"},
        {"tempo 90\nchords C\ntrack tone\n  1 3 5", "4: a bar has 3 steps, not 8"},
        {"tempo 90\nchords C F G\ntrack tone steps=1\n  1 | 5", "3: 2 bars of notes do not fill 3 bars evenly"},
    };
    for (const auto& [recipe, error] : cases) {
        // Requires exactly one error with the whole text, so a fault must not bring further errors
        // with it.
        EXPECT_THAT(bakeRecipe(recipe), testing::ElementsAre("content/sounds/a.sound:" + error));
    }
}

TEST_F(SoundStageTest, ATuneKeepsTimeAndPitchAndItsTailWrapsRound) {
    // At tempo 120 a bar of four beats lasts 2 seconds, so the two chords fill 4. The track enters
    // with the second bar, and its two steps take a second each: a rest from 2 to 3, then the
    // fifth from 3 to 4. Its release of 0.5 seconds runs past the end and must sound at the start.
    ASSERT_THAT(bakeRecipe("tempo 120\nchords C Dm\ntrack tone steps=2 from=2\n  . 5"), testing::IsEmpty());
    const Clip clip(folder / "build/resources/Sound/a.wav");
    ASSERT_EQ(clip.samples.size(), 4 * clip.rate);
    // The wrapped tail is heard between 0.1 and 0.2 seconds, and after it nothing may sound until
    // the note begins at second 3.
    EXPECT_GT(clip.peak(clip.rate / 10, clip.rate / 5), 0.02);
    EXPECT_EQ(clip.peak(clip.rate, 3 * clip.rate), 0);

    int cycles = 0;
    // Each upward crossing of zero is one cycle. The half second in the middle of the note avoids
    // its start and end; 220 crossings there make 440 a second, and the tolerance of 2 allows for
    // one cycle cut off at an edge.
    for (size_t i = 3.25 * clip.rate; i < 3.75 * clip.rate; ++i)
        cycles += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
    EXPECT_NEAR(2 * cycles, 440, 2) << "the fifth of D minor is A";
}

TEST_F(SoundStageTest, ShippedClipsAreAudibleUnclippedAndFreeOfSteps) {
    ASSERT_THAT(Bake(".", folder.path()).runOnly(StageOrder::Sounds).errors, testing::IsEmpty());
    int clips = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder / "resources/Sound")) {
        SCOPED_TRACE(file.path().filename());
        ++clips;
        const Clip clip(file.path());
        const std::vector<double>& samples = clip.samples;
        EXPECT_THAT(clip.peak(0, samples.size()), testing::AllOf(testing::Gt(0.05), testing::Lt(0.9)));
        // A clip that began away from zero would click when it starts.
        EXPECT_NEAR(samples.front(), 0, 0.003);
        // Played once a clip ends at rest, and looped it runs on into its start.
        EXPECT_NEAR(samples.back(), samples.front(), 0.015);
    }
    // Every recipe gives its clip.
    int recipes = 0;
    for (const auto& file : std::filesystem::directory_iterator("content/sounds"))
        recipes += file.path().extension() == ".sound";
    // Keeps the comparison below from passing with no recipes and no clips.
    EXPECT_GE(recipes, 48);
    EXPECT_EQ(clips, recipes);
}

TEST_F(SoundStageTest, ShippedTunesLoopSmoothlyAndEveryClipSitsAtItsLoudness) {
    ASSERT_THAT(Bake(".", folder.path()).runOnly(StageOrder::Sounds).errors, testing::IsEmpty());
    int tunes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder / "resources/Sound")) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        const Clip clip(file.path());
        // Two channels mark a tune; other clips are measured as single sounds.
        const bool tune = clip.channels.size() == 2;
        const size_t length = clip.samples.size();
        const size_t moment = clip.rate / 10;
        // Makes sure that the window loop for single sounds runs at least once and that the
        // stretches at the join lie inside the clip.
        ASSERT_GT(length, moment);
        double loudness = 0;
        for (const auto& channel : clip.channels) {
            double peak = 0;
            for (double sample : channel) peak = std::max(peak, std::abs(sample));
            EXPECT_LE(peak, 0.7 + 1e-3) << "leaves room for the music under it";
            if (tune) {
                // Half of each channel's loudness, so the sum over both is their mean.
                loudness += loudnessOf(channel, 0, length) / 2;
                // At the join the wave goes on as it does either side of it: no click.
                const size_t near = 8;
                // The step from the last sample back to the first may be at most twice the
                // steepest step among the 8 samples on either side. The added 1e-3 allows for ends
                // that are almost flat.
                const double slope = std::max(steepest(channel, 0, near), steepest(channel, length - near, length));
                EXPECT_LE(std::abs(channel.front() - channel.back()), 2 * slope + 1e-3);
                // The beat never stops long enough to hear the room go quiet.
                double quietest = 1;
                // Windows of half a second start every quarter second, so a lull that falls across
                // the edge of one window lies more fully in the next.
                for (size_t at = 0; at + clip.rate / 2 <= length; at += clip.rate / 4)
                    quietest = std::min(quietest, loudnessOf(channel, at, at + clip.rate / 2));
                EXPECT_GT(decibels(quietest), -45);
            } else {
                // A single sound is judged by its loudest tenth of a second, in windows that
                // overlap by three quarters. Its mean over the whole length would fall with a long
                // fading tail.
                for (size_t at = 0; at + moment <= length; at += moment / 4)
                    loudness = std::max(loudness, loudnessOf(channel, at, at + moment));
            }
        }
        tunes += tune;
        // A single sound whose recipe says "level -3" must measure -19 dB, give or take 1.5, and a
        // tune with the same line -32.
        const double wanted = (tune ? -29 : -16) + levelOf("content/sounds/" + name + ".sound");
        EXPECT_NEAR(decibels(loudness), wanted, 1.5);
    }
    EXPECT_EQ(tunes, 9);
}

}  // namespace
}  // namespace bake
