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
                   .lineSpacing = lineSpacing_});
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

}  // namespace

void Label::paint(Painter& painter) {
    const TextBlock& block = arranged();
    if (block.glyphs().empty()) return;
    const Placement placement{node().rect(), spareRoomBefore(align_)};
    const float top = placement.top(block);
    const float size = block.fontSize();
    const float outline = std::clamp(outline_, 0.f, widestOutline) * fieldPerEm;
    const bool inked = outlineColor_.a > 0;

    struct Letter {
        const GlyphAtlas::Entry* entry;
        Rect local;
        Color color;
    };
    std::vector<Letter> letters;
    letters.reserve(block.glyphs().size());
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

    // Every lip and outline goes below every letter, so that a thick outline never cuts into the letter beside it.
    if (inked && lip_ > 0) {
        const int copies = std::clamp(static_cast<int>(std::ceil(lip_ / lipStep)), 1, mostLipCopies);
        for (int copy = copies; copy >= 1; --copy) {
            const Vec2 drop(0, -lip_ * size * static_cast<float>(copy) / static_cast<float>(copies));
            for (const Letter& letter : letters) {
                painter.glyph(*letter.entry->page, {letter.local.min + drop, letter.local.max + drop}, letter.entry->uv,
                              outlineColor_, outlineColor_, outline);
            }
        }
    }
    if (inked && outline > 0) {
        for (const Letter& letter : letters)
            painter.glyph(*letter.entry->page, letter.local, letter.entry->uv, outlineColor_, outlineColor_, outline);
    }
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
                           .lineSpacing = lineSpacing_};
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
                               .lineSpacing = lineSpacing_})
                     .y;
    }
    if (size != node().size()) node().setSize(size);
}
