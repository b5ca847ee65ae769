#include "engine/canvas/Label.h"

#include "engine/canvas/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextBlock.h"

REGISTER_COMPONENT(Label);

namespace {

/// Of the font size: wider, and the outlines of neighbouring letters would run into each other.
constexpr float widestOutline = 0.2f;
/// How far the field falls from its edge value per em, so that shares of the font size become field values.
constexpr float fieldPerEm = 0.5f / Font::fieldReach;
/// Copies of the letters that make up the lip are at most this far apart, in ems, so they join into one edge.
constexpr float lipStep = 0.05f;
constexpr int mostLipCopies = 6;

}  // namespace

Label::Label() : block_(std::make_unique<TextBlock>()) {}

Label::~Label() = default;

void Label::fields(Fields& fields) {
    Graphic::fields(fields);
    fields("value", text_);
    fields("fontSize", fontSize_);
    fields("align", align_);
    fields("wrap", wrap_);
    fields("shrink", shrink_);
    fields("rich", rich_);
    fields("outlineColor", outlineColor_);
    fields("outline", outline_);
    fields("lip", lip_);
    fields("characterSpacing", characterSpacing_);
    fields("wordSpacing", wordSpacing_);
    fields("lineSpacing", lineSpacing_);
    fields("paragraphSpacing", paragraphSpacing_);
    fields("fit", fit_);
    fields("maxWidth", maxWidth_);
}

void Label::setLocale(std::string_view locale) {
    Fonts::setLocale(locale);
}

TextBlock& Label::shaped() {
    block_->setText(text_, rich_);
    return *block_;
}

TextBlock& Label::arranged() {
    TextBlock& block = shaped();
    block.arrange({.fontSize = fontSize_,
                   .limit = glm::max(node().size(), Vec2(0)),
                   .wrap = wrap_,
                   .shrink = shrink_,
                   .characterSpacing = characterSpacing_,
                   .wordSpacing = wordSpacing_,
                   .lineSpacing = lineSpacing_,
                   .paragraphSpacing = paragraphSpacing_});
    return block;
}

namespace {

/// Where the block's lines start in the node's rectangle: the left end of each line, and the block's top.
struct Placement {
    Rect rect;
    Vec2 share;

    float top(const TextBlock& block) const { return rect.max.y - (rect.size().y - block.size().y) * share.y; }
    float left(const TextBlock::Line& line) const { return rect.min.x + (rect.size().x - line.width) * share.x; }
};

/// A letter as it is drawn, in the node's local units.
struct Letter {
    const GlyphAtlas::Entry* entry;
    Rect local;
    Color color;
};

/// The letters' shapes and outlines in ink, lowered by `drop`.
void paintInk(Painter& painter, const std::vector<Letter>& letters, float drop, Color ink, float outline) {
    const Vec2 lowered(0, drop);
    for (const Letter& letter : letters) {
        painter.glyph(*letter.entry->page, {letter.local.min + lowered, letter.local.max + lowered}, letter.entry->uv,
                      ink, ink, outline);
    }
}

}  // namespace

void Label::paint(Painter& painter) {
    const TextBlock& block = arranged();
    if (block.glyphs().empty()) return;
    const Placement placement{node().rect(), spareRoomBefore(align_)};
    const float top = placement.top(block);
    const float size = block.fontSize();
    const float outline = std::clamp(outline_, 0.f, widestOutline) * fieldPerEm;
    const bool inked = outlineColor_.a > 0;

    // Kept between labels and frames for its memory: painting is one at a time.
    static std::vector<Letter> letters;
    letters.clear();
    GlyphAtlas& atlas = GlyphAtlas::shared();
    for (const TextBlock::Line& line : block.lines()) {
        const Vec2 start(placement.left(line), top);
        for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
            const TextBlock::Glyph& glyph = block.glyphs()[i];
            const GlyphAtlas::Entry& entry = atlas.find(*glyph.font, glyph.id);
            if (!entry.page) continue;
            const Vec2 pen = start + glyph.pen;
            const Color color = glyph.color ? glyph.color->withAlpha(glyph.color->a * this->color().a) : this->color();
            letters.push_back({&entry, {pen + entry.box.min * size, pen + entry.box.max * size}, color});
        }
    }

    // The ink fades with the letters.
    const Color ink = outlineColor_.withAlpha(outlineColor_.a * color().a);
    const float lip = inked ? lip_ * size : 0;
    if (painter.tinted(color()).a < 1) {
        // Seen through, layers would show through each other, so each letter is drawn once with its outline, and the
        // lip, which lies below the letters, is left out while the text fades.
        for (const Letter& letter : letters)
            painter.glyph(*letter.entry->page, letter.local, letter.entry->uv, letter.color, ink, inked ? outline : 0);
        return;
    }
    // Every lip and outline goes below every letter, so that a thick outline never cuts into the letter beside it.
    if (lip > 0) {
        const int copies = std::clamp(static_cast<int>(std::ceil(lip_ / lipStep)), 1, mostLipCopies);
        for (int copy = copies; copy >= 1; --copy)
            paintInk(painter, letters, -lip * static_cast<float>(copy) / static_cast<float>(copies), ink, outline);
    }
    if (inked && outline > 0) paintInk(painter, letters, 0, ink, outline);
    for (const Letter& letter : letters)
        painter.glyph(*letter.entry->page, letter.local, letter.entry->uv, letter.color, Color::clear(), 0);
}

Vec2 Label::preferredSize() {
    const TextBlock& block = shaped();
    TextBlock::Frame frame{.fontSize = fontSize_,
                           .wrap = false,
                           .shrink = false,
                           .characterSpacing = characterSpacing_,
                           .wordSpacing = wordSpacing_,
                           .lineSpacing = lineSpacing_,
                           .paragraphSpacing = paragraphSpacing_};
    const float width = block.measure(frame).x;
    frame.wrap = wrap_;
    frame.limit.x = std::max(node().size().x, 0.f);
    return {width, block.measure(frame).y};
}

float Label::drawnFontSize() {
    return arranged().fontSize();
}

float Label::caretX(size_t byte) {
    const TextBlock& block = arranged();
    const auto [pen, line] = block.caret(byte);
    const Placement placement{node().rect(), spareRoomBefore(align_)};
    return placement.left(block.lines()[line]) + pen;
}

void Label::fitNode() {
    if (fit_ == Fit::None) return;
    const glm::bvec2 axes = fittedAxes(fit_);
    Vec2 size = node().size();
    if (axes.x) {
        const float width = preferredSize().x;
        size.x = maxWidth_ > 0 ? std::min(width, maxWidth_) : width;
    }
    if (axes.y) {
        const TextBlock& block = shaped();
        size.y = block
                     .measure({.fontSize = fontSize_,
                               .limit = {size.x, 0},
                               .wrap = wrap_,
                               .shrink = false,
                               .characterSpacing = characterSpacing_,
                               .wordSpacing = wordSpacing_,
                               .lineSpacing = lineSpacing_,
                               .paragraphSpacing = paragraphSpacing_})
                     .y;
    }
    if (size != node().size()) node().setSize(size);
}
