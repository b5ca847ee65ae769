#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class Font;

/// A text shaped once and laid out in lines on demand, at whatever size and width its label asks. Lines break at
/// spaces, between Chinese, Japanese and Korean characters (never before closing punctuation), at newlines, and inside
/// a word only when nothing else fits. With `shrink`, the size falls until the text fits the limit; a limit of 0 on a
/// side is none. Laid out, the block's top left corner is the origin and y is up, so baselines are negative.
class TextBlock {
public:
    /// How to lay out; the spacings are shares of the font size.
    struct Frame {
        float fontSize = 40;
        Vec2 limit{0};
        bool wrap = true;
        bool shrink = true;
        float characterSpacing = 0;
        float wordSpacing = 0;
        /// A factor on the font's own distance between lines.
        float lineSpacing = 1;
        /// Extra room below a line that a newline ends, but not below one that wraps.
        float paragraphSpacing = 0;

        bool operator==(const Frame&) const = default;
    };

    struct Glyph {
        const Font* font = nullptr;
        unsigned id = 0;
        /// The pen on the baseline, from the start of its line.
        Vec2 pen{0};
        /// From a colour tag; none takes the label's colour.
        std::optional<Color> color;
        /// The byte of the source text where its cluster starts.
        size_t byte = 0;
    };

    struct Line {
        size_t firstGlyph = 0;
        size_t endGlyph = 0;
        /// Without the spaces it ends with.
        float width = 0;
        float baseline = 0;
    };

    /// Shapes again only when the text, the markup setting or the locale changed. With `rich`, `<color=#rrggbb>` and
    /// `</color>` colour what is between them; a tag that does not read as one is shown as written.
    void setText(std::string_view text, bool rich);
    /// Lays out again only when something changed.
    void arrange(const Frame& frame);
    /// The size that `frame` gives, leaving the arrangement alone. The last few answers are kept, since a label that
    /// follows its text asks the same every frame.
    Vec2 measure(const Frame& frame) const;

    /// The text as drawn: without the tags.
    const std::string& shown() const { return shown_; }
    /// How many clusters shaping made: letters with their marks, ligatures, spaces.
    size_t clusterCount() const { return clusters_.size(); }

    // The arrangement.
    float fontSize() const { return arranged_.fontSize; }
    Vec2 size() const { return arranged_.size; }
    bool fits() const { return arranged_.fits; }
    const std::vector<Line>& lines() const { return arranged_.lines; }
    const std::vector<Glyph>& glyphs() const { return arranged_.glyphs; }
    /// Where the caret stands before this byte of the source text, from the start of its line; and that line. Before
    /// the first arrangement, at the start.
    std::pair<float, size_t> caret(size_t byte) const;

private:
    struct ShapedGlyph {
        const Font* font;
        unsigned id;
        float advance;
        Vec2 offset;
    };

    struct Cluster {
        /// In the shown text.
        size_t byte = 0;
        size_t firstGlyph = 0;
        size_t endGlyph = 0;
        float advance = 0;
        bool space = false;
        bool newline = false;
        bool breakBefore = false;
    };

    struct Arrangement {
        float fontSize = 0;
        Vec2 size{0};
        bool fits = true;
        std::vector<Line> lines;
        std::vector<Glyph> glyphs;
        /// For each cluster: its line and its pen from the line's start.
        std::vector<std::pair<size_t, float>> clusterPlaces;
    };

    void strip(std::string_view text, bool rich);
    void shapeRun(size_t from, size_t to, const Font& font);
    void findBreaks();
    Arrangement layOut(const Frame& frame, float fontSize, bool splitWords) const;
    Arrangement arrangementFor(const Frame& frame) const;

    std::string source_;
    bool rich_ = true;
    std::optional<unsigned> generation_;
    std::string shown_;
    /// For each byte of the shown text, and one past its end: the byte of the source.
    std::vector<size_t> sourceBytes_;
    /// For each byte of the shown text.
    std::vector<std::optional<Color>> colors_;
    std::vector<ShapedGlyph> shaped_;
    std::vector<Cluster> clusters_;

    std::optional<Frame> frame_;
    Arrangement arranged_;
    mutable std::vector<std::pair<Frame, Vec2>> measured_;
};
