/*
 * Keeps one entry for each pair of font and glyph id, filled on first request by taking the font's
 * field, reserving room for it and uploading its pixels. Entries and pages are added but never
 * removed, and neither a map nor a vector of pointers moves what it holds, so returned references
 * and page pointers stay valid.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Fault.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace {

/// Empty pixels between letters, so that filtering never reads a neighbour.
constexpr int gap = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    // Never freed: the pages are GL textures, and the context may be gone when statics die.
    static auto& atlas = *new GlyphAtlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry& GlyphAtlas::find(const Font& font, unsigned glyph) {
    const auto key = std::make_pair(&font, glyph);
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    // Stored before the field is asked for, so a letter with nothing to draw is remembered too,
    // with a null page.
    Entry& entry = entries_[key];
    std::optional<Font::Field> field = font.field(glyph);
    if (!field) return entry;
    if (field->size.x + gap > pageSize || field->size.y + gap > pageSize)
        fail("the letter {} of {} is too large for the glyph atlas", glyph, font.familyName());
    const auto [page, origin] = reserve(field->size);
    page->update(origin, field->size, field->pixels);
    entry.page = page;
    entry.uv = {Vec2(origin) / float(pageSize), Vec2(origin + field->size) / float(pageSize)};
    entry.box = field->box;
    return entry;
}

std::pair<Texture*, glm::ivec2> GlyphAtlas::reserve(glm::ivec2 size) {
    if (pen_.x + size.x + gap > pageSize) {
        pen_ = {0, pen_.y + rowHeight_};
        rowHeight_ = 0;
    }
    if (pages_.empty() || pen_.y + size.y + gap > pageSize) {
        pages_.push_back(std::make_unique<Texture>(glm::ivec2(pageSize), Texture::Format::Single));
        pen_ = glm::ivec2(0);
        rowHeight_ = 0;
    }
    // With the pen at 0, 0, a field of 30 x 40 lands at 1, 1; the pen moves to 31 and the row
    // grows to 41.
    const glm::ivec2 origin = pen_ + gap;
    pen_.x += size.x + gap;
    rowHeight_ = std::max(rowHeight_, size.y + gap);
    return {pages_.back().get(), origin};
}
