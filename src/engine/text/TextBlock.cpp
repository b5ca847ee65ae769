/*
 * Turns a text into placed glyphs in two stages. Setting the text strips the tags, shapes the rest
 * in runs of one font and marks where lines may break; arranging or measuring then only adds up
 * the stored advances, which are shares of the font size, so one shaping serves every size. Shown
 * bytes index the colours and source positions, and clusters hold ranges of shaped glyphs. A new
 * text drops the cached frame and measures, but the old arrangement stays until the next call of
 * arrange, so that call must come before glyphs or carets are read.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/Characters.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace {

constexpr std::string_view colorOpening = "<color=";
constexpr std::string_view colorClosing = "</color>";
/// Shrinking stops at this share of the font size; below it nobody reads the text anyway.
constexpr float smallestShare = 0.1f;
/// Halvings of the range of sizes while shrinking: the size found is within a thousandth of the best.
constexpr int shrinkSteps = 10;
constexpr size_t keptMeasures = 4;
/// In local units, so that text measured to fit a rectangle is not pushed out by rounding.
constexpr float slack = 0.01f;

/// The length of the colour tag that starts `text`, and its colour; 0 when it is not one.
size_t readColorTag(std::string_view text, Color& color) {
    if (!text.starts_with(colorOpening)) return 0;
    const size_t end = text.find('>', colorOpening.size());
    if (end == std::string_view::npos) return 0;
    const std::optional<Color> parsed = Color::parse(text.substr(colorOpening.size(), end - colorOpening.size()));
    if (!parsed) return 0;
    color = *parsed;
    // For "<color=#ff0000>" the ">" is at 14, so 15 bytes are skipped.
    return end + 1;
}

// Takes `byte` by value, so moving past the character leaves the caller's position alone.
char32_t characterAt(std::string_view text, size_t byte) {
    return nextCharacter(text, byte);
}

}  // namespace

void TextBlock::setText(std::string_view text, bool rich) {
    // Before the first call generation_ is empty and equals no number, so even an empty text goes
    // through once and gets its source positions.
    if (generation_ == Fonts::generation() && text == source_ && rich == rich_) return;
    source_ = text;
    rich_ = rich;
    generation_ = Fonts::generation();
    frame_.reset();
    measured_.clear();
    strip(text, rich);

    shaped_.clear();
    clusters_.clear();
    const Font* runFont = nullptr;
    size_t runStart = 0;
    for (size_t byte = 0; byte < shown_.size();) {
        const size_t at = byte;
        const char32_t character = nextCharacter(shown_, byte);
        if (character == '\n') {
            if (runFont) shapeRun(runStart, at, *runFont);
            // A newline is never shaped. It gets a cluster without glyphs, so that layOut can end
            // the line there and the caret has a place before it.
            clusters_.push_back(
                {.byte = at, .firstGlyph = shaped_.size(), .endGlyph = shaped_.size(), .newline = true});
            runFont = nullptr;
            runStart = byte;
            continue;
        }
        // Marks stay with their letter, and spaces with the words around them, so a sentence is shaped as one.
        const bool staysInRun =
            characters::clings(character) || (characters::isSpace(character) && runFont && runFont->has(character));
        const Font* font = runFont && staysInRun ? runFont : &Fonts::forCharacter(character);
        // If only the fallback has the Chinese characters, "Hi 你好" gives two runs: bytes 0 to 3 in
        // the primary font, with the space, and 3 to 9 in the fallback.
        if (font != runFont) {
            if (runFont) shapeRun(runStart, at, *runFont);
            runFont = font;
            runStart = at;
        }
    }
    if (runFont) shapeRun(runStart, shown_.size(), *runFont);
    findBreaks();
}

void TextBlock::strip(std::string_view text, bool rich) {
    shown_.clear();
    sourceBytes_.clear();
    colors_.clear();
    std::vector<Color> open;
    for (size_t byte = 0; byte < text.size();) {
        // Texts written on Windows end their lines with "\r\n"; the newline alone breaks them.
        if (text[byte] == '\r') {
            ++byte;
            continue;
        }
        if (rich && text[byte] == '<') {
            Color color;
            if (const size_t length = readColorTag(text.substr(byte), color)) {
                open.push_back(color);
                byte += length;
                continue;
            }
            // A closing tag with no colour open is shown as written. Tags nest: closing the inner
            // one brings back the outer colour.
            if (!open.empty() && text.substr(byte).starts_with(colorClosing)) {
                open.pop_back();
                byte += colorClosing.size();
                continue;
            }
        }
        // Copies single bytes, not characters, so that sourceBytes_ and colors_ stay in step with
        // shown_ even inside a multi-byte character.
        shown_ += text[byte];
        sourceBytes_.push_back(byte);
        colors_.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        ++byte;
    }
    // The extra entry gives the end of the text a source position: "<color=#ff0000>A</color>"
    // leaves "A" with the positions 15 and 24.
    sourceBytes_.push_back(text.size());
}

void TextBlock::shapeRun(size_t from, size_t to, const Font& font) {
    const size_t firstCluster = clusters_.size();
    for (const Font::Shaped& glyph : font.shape(shown_, from, to, Fonts::language())) {
        // Neighbouring glyphs with the same cluster number, such as a letter and its mark, are
        // gathered into one cluster. The first test makes each run start its own, and keeps back()
        // from being called on an empty list.
        if (clusters_.size() == firstCluster || clusters_.back().byte != glyph.cluster)
            clusters_.push_back({.byte = glyph.cluster, .firstGlyph = shaped_.size()});
        shaped_.push_back({&font, glyph.glyph, glyph.advance, glyph.offset});
        clusters_.back().endGlyph = shaped_.size();
        clusters_.back().advance += glyph.advance;
    }
}

void TextBlock::findBreaks() {
    for (Cluster& cluster : clusters_) {
        if (!cluster.newline) cluster.space = characters::isSpace(characterAt(shown_, cluster.byte));
    }
    for (size_t i = 1; i < clusters_.size(); ++i) {
        Cluster& cluster = clusters_[i];
        const Cluster& before = clusters_[i - 1];
        // No break is marked before a space, so spaces stay at the end of the line they follow.
        // After a newline the line is new anyway.
        if (cluster.space || cluster.newline || before.newline) continue;
        const char32_t first = characterAt(shown_, cluster.byte);
        const char32_t previous = characterAt(shown_, before.byte);
        const bool betweenCjk = characters::isCjk(first) || characters::isCjk(previous);
        // After a space the break is allowed whatever follows; the tests for opening and closing
        // punctuation count only where no space stands between.
        cluster.breakBefore =
            before.space || (betweenCjk && !characters::isClosing(first) && !characters::isOpening(previous));
    }
}

// Fills lines greedily, then places the glyphs. Pens are running sums over the whole text, so the
// width of a stretch is one subtraction. `splitWords` allows a break between any two clusters when
// a line has no better place.
TextBlock::Arrangement TextBlock::layOut(const Frame& frame, float fontSize, bool splitWords) const {
    const size_t count = clusters_.size();
    std::vector<float> pens(count + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        const Cluster& cluster = clusters_[i];
        const float width =
            cluster.newline ? 0 : cluster.advance + frame.characterSpacing + (cluster.space ? frame.wordSpacing : 0);
        pens[i + 1] = pens[i] + width * fontSize;
    }
    // Leaves out the spacing after the cluster, so the last letter of a line is not pushed over
    // the limit by room that nothing fills.
    const auto inkEnd = [&](size_t i) { return pens[i] + clusters_[i].advance * fontSize; };

    // Which clusters each line holds.
    Arrangement made;
    made.fontSize = fontSize;
    std::vector<std::pair<size_t, size_t>> spans;
    const float wrapWidth = frame.wrap ? frame.limit.x : 0;
    size_t start = 0;
    /// The last place on this line where it may break; one at or before its start is none.
    size_t lastBreak = 0;
    bool overflows = false;
    for (size_t i = 0; i < count; ++i) {
        const Cluster& cluster = clusters_[i];
        if (cluster.newline) {
            // The newline belongs to the line it ends, so the next one starts after it.
            spans.emplace_back(start, i + 1);
            start = i + 1;
            lastBreak = 0;
            continue;
        }
        if (i > start && cluster.breakBefore) lastBreak = i;
        // A space never causes a wrap; it may hang past the edge, and the line's width leaves it
        // out.
        if (wrapWidth <= 0 || cluster.space) continue;
        // With a width of 45 and clusters 10 wide, "ab cde" overflows at "d", which ends at 50.
        // The line breaks before "c", at 30, and "d" then ends at 20 on the new line. The test is
        // repeated because what moved down may still be too wide.
        while (i > start && inkEnd(i) - pens[start] > wrapWidth + slack) {
            if (lastBreak > start) {
                spans.emplace_back(start, lastBreak);
                start = lastBreak;
            } else if (splitWords) {
                spans.emplace_back(start, i);
                start = i;
            } else {
                break;
            }
        }
        // Still true for a word that may not be split, or for a single cluster wider than the
        // line, since a line keeps at least one.
        overflows |= inkEnd(i) - pens[start] > wrapWidth + slack;
    }
    // Added even when empty: an empty text has one line, and "ab\n" has two, so the caret has
    // somewhere to stand.
    spans.emplace_back(start, count);

    const Font& font = Fonts::primary();
    const float lineHeight = font.lineHeight() * fontSize * frame.lineSpacing;
    const float emMiddle = (font.ascender() + font.descender()) * 0.5f * fontSize;
    const float paragraphGap = frame.paragraphSpacing * fontSize;
    float paragraphsAbove = 0;
    made.clusterPlaces.resize(count + 1);
    for (const auto& [first, end] : spans) {
        Line line{.firstGlyph = made.glyphs.size()};
        const size_t index = made.lines.size();
        // Centres the font's ascender and descender in the line's height. With an ascender of 1, a
        // descender of -0.25, a line height of 1.25 and size 40, lines are 50 high and the first
        // baseline is at -25 - 15 = -40.
        line.baseline = -(static_cast<float>(index) + 0.5f) * lineHeight - paragraphsAbove - emMiddle;
        // Added after this line's baseline is set, so the gap moves only the lines below.
        if (end > first && clusters_[end - 1].newline) paragraphsAbove += paragraphGap;
        for (size_t i = first; i < end; ++i) {
            const Cluster& cluster = clusters_[i];
            made.clusterPlaces[i] = {index, pens[i] - pens[first]};
            if (!cluster.space && !cluster.newline) line.width = inkEnd(i) - pens[first];
            float pen = pens[i] - pens[first];
            for (size_t g = cluster.firstGlyph; g < cluster.endGlyph; ++g) {
                const ShapedGlyph& shaped = shaped_[g];
                // Colour and source byte come from the cluster's first byte, so a ligature across
                // two colours takes the first.
                made.glyphs.push_back({shaped.font, shaped.id, Vec2(pen, line.baseline) + shaped.offset * fontSize,
                                       colors_[cluster.byte], sourceBytes_[cluster.byte]});
                pen += shaped.advance * fontSize;
            }
        }
        // The next line overwrites this with its own start, so a caret at a wrap stands on the
        // lower line. Only the last line's end remains.
        made.clusterPlaces[end] = {index, pens[end] - pens[first]};
        line.endGlyph = made.glyphs.size();
        made.size.x = std::max(made.size.x, line.width);
        made.lines.push_back(line);
    }
    made.size.y = static_cast<float>(made.lines.size()) * lineHeight + paragraphsAbove;
    made.fits = !overflows && (frame.limit.x <= 0 || made.size.x <= frame.limit.x + slack) &&
                (frame.limit.y <= 0 || made.size.y <= frame.limit.y + slack);
    return made;
}

TextBlock::Arrangement TextBlock::arrangementFor(const Frame& frame) const {
    const bool limited = frame.limit.x > 0 || frame.limit.y > 0;
    const bool shrinks = frame.shrink && limited;
    // While shrinking is possible words are not split, so a word that is too long counts as not
    // fitting and the size falls instead.
    Arrangement full = layOut(frame, frame.fontSize, !shrinks);
    if (!shrinks || full.fits) return full;

    float low = frame.fontSize * smallestShare;
    float high = frame.fontSize;
    Arrangement best = layOut(frame, low, false);
    // Not even the smallest size fits with whole words, so they are split there; the result may
    // still exceed the limit.
    if (!best.fits) return layOut(frame, low, true);
    // `low` always fits and `best` is its layout, while `high` did not fit. From size 40 the range
    // is 4 to 40 and the first try is 22; ten halvings leave a gap of about 0.035.
    for (int step = 0; step < shrinkSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        Arrangement tried = layOut(frame, middle, false);
        if (tried.fits) {
            low = middle;
            best = std::move(tried);
        } else {
            high = middle;
        }
    }
    return best;
}

void TextBlock::arrange(const Frame& frame) {
    // setText empties frame_, so an equal frame is laid out again after a change of text.
    if (frame_ == frame) return;
    arranged_ = arrangementFor(frame);
    frame_ = frame;
}

Vec2 TextBlock::measure(const Frame& frame) const {
    const auto known = std::ranges::find(measured_, frame, &std::pair<Frame, Vec2>::first);
    if (known != measured_.end()) return known->second;
    // Drops the answer made first; a hit does not renew an entry.
    if (measured_.size() == keptMeasures) measured_.erase(measured_.begin());
    return measured_.emplace_back(frame, arrangementFor(frame).size).second;
}

std::pair<float, size_t> TextBlock::caret(size_t byte) const {
    if (arranged_.clusterPlaces.empty()) return {0.f, 0};
    // A byte inside a tag moves on to the next shown byte, and one inside a cluster to the next
    // cluster. In "<color=#ff0000>A</color>", byte 3 gives the place before "A" and byte 16 the
    // place after it. Both searches need ascending positions.
    const auto shownByte = static_cast<size_t>(std::ranges::lower_bound(sourceBytes_, byte) - sourceBytes_.begin());
    const auto cluster = std::ranges::lower_bound(clusters_, shownByte, {}, &Cluster::byte);
    const auto& [line, pen] = arranged_.clusterPlaces[cluster - clusters_.begin()];
    return {pen, line};
}
