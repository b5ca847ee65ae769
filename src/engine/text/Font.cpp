/*
 * Opens the same face twice: with FreeType for metrics, character lookup and outlines, and with
 * HarfBuzz for shaping. Both use the same file and face index, so the glyph numbers that `shape`
 * returns can be passed to `field`. Shaping works in font units and divides them out, while
 * `field` renders at a fixed pixel size and converts to ems, so neither depends on the size a text
 * is drawn at.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/text/DistanceField.h"

namespace {

/// Shared by every face, and never freed, since fonts may outlive the program's statics.
FT_Library library() {
    // Runs once; if it throws, the next call tries again.
    static const FT_Library shared = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) fail("cannot start the font engine");
        return made;
    }();
    return shared;
}

// The caller owns the face and must release it with `FT_Done_Face`.
FT_Face openFace(const std::string& resource, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library(), Resources::file(resource).c_str(), index, &face))
        fail("cannot read face {} of the font {}", index, Resources::file(resource).string());
    return face;
}

}  // namespace

Font::Font(std::string resource, int faceIndex) : resource_(std::move(resource)) {
    face_ = openFace(resource_, faceIndex);
    familyName_ = face_->family_name ? face_->family_name : "";
    // Matters only for rendering in `field`; a width of 0 means the same as the height. The
    // metrics below are in font units and do not change with it.
    FT_Set_Pixel_Sizes(face_, 0, fieldPixelsPerEm);
    // With 1000 units per em, an ascender of 750 becomes 0.75.
    const float em = face_->units_per_EM;
    ascender_ = face_->ascender / em;
    descender_ = face_->descender / em;
    lineHeight_ = face_->height / em;

    hb_blob_t* blob = hb_blob_create_from_file_or_fail(Resources::file(resource_).c_str());
    if (!blob) fail("cannot read the font {}", Resources::file(resource_).string());
    hb_face_t* shapes = hb_face_create(blob, faceIndex);
    // HarfBuzz counts references: the face holds the blob and the font holds the face, so the
    // creating references can be dropped at once.
    hb_blob_destroy(blob);
    shaper_ = hb_font_create(shapes);
    hb_face_destroy(shapes);
    hb_ot_font_set_funcs(shaper_);
}

Font::~Font() {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

int Font::faceNamed(std::string_view resource, std::string_view family) {
    const std::string path(resource);
    // The real count is known only once a face is open, so the first pass corrects this.
    long count = 1;
    for (int index = 0; index < count; ++index) {
        FT_Face face = openFace(path, index);
        count = face->num_faces;
        // Compared before the face is released, because the name belongs to it.
        const bool found = face->family_name && face->family_name == family;
        FT_Done_Face(face);
        if (found) return index;
    }
    fail("the font {} has no face {}", Resources::file(path).string(), family);
}

bool Font::has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(face_, character) != 0;
}

std::vector<Font::Shaped> Font::shape(std::string_view text, size_t from, size_t to, std::string_view language) const {
    // Given the whole text, HarfBuzz sees the neighbours of the range and counts clusters from the
    // start of `text`, not from `from`.
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(from),
                       static_cast<int>(to - from));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Fills in only what is still unset, here the script. It must follow the direction, which
    // would otherwise be guessed from the script too.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    int scale = 0;
    hb_font_get_scale(shaper_, &scale, nullptr);
    // The scale defaults to the units per em, so at 1000 an advance of 600 becomes 0.6 em.
    const float perUnit = 1.f / static_cast<float>(scale);
    std::vector<Shaped> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, positions[i].x_advance * perUnit,
                     Vec2(positions[i].x_offset, positions[i].y_offset) * perUnit};
    }
    // The infos and positions live in the buffer, so it goes only after they are copied.
    hb_buffer_destroy(buffer);
    return glyphs;
}

std::optional<Font::Field> Font::field(unsigned glyph) const {
    // Unhinted, so the outline is not bent to the pixel grid of this one size; embedded bitmaps
    // are passed over because an outline is needed.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return std::nullopt;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return std::nullopt;
    // From the coverage, which overlapping contours cannot confuse.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return std::nullopt;

    const FT_Bitmap& bitmap = slot->bitmap;
    const glm::ivec2 size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    // Rows in the bitmap lie `pitch` bytes apart, which may be more than their width, while
    // `distanceField` expects them packed.
    std::vector<std::uint8_t> coverage(size.x * size.y);
    for (int row = 0; row < size.y; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, size.x, coverage.begin() + row * size.x);
    // 0.25 em at 48 pixels per em is 12 pixels, so a bitmap of 20 by 30 makes a field of 44 by 54.
    constexpr int reach = static_cast<int>(fieldReach * fieldPixelsPerEm);
    const std::vector<std::uint8_t> field = distanceField(coverage, size, reach);

    Field made;
    made.size = size + 2 * reach;
    const float perPixel = 1.f / fieldPixelsPerEm;
    // `bitmap_top` is the height of the top row above the baseline, so subtracting the rows gives
    // the bottom. With a top of 30, 30 rows and a reach of 12, the box starts 12 pixels, or 0.25
    // em, below the baseline.
    made.box.min = Vec2(slot->bitmap_left - reach, slot->bitmap_top - size.y - reach) * perPixel;
    made.box.max = made.box.min + Vec2(made.size) * perPixel;
    made.pixels.resize(field.size());
    // Turns the rows over, from top down to bottom up: of 54 rows, row 0 is copied from row 53.
    for (int row = 0; row < made.size.y; ++row) {
        std::copy_n(field.begin() + (made.size.y - 1 - row) * made.size.x, made.size.x,
                    made.pixels.begin() + row * made.size.x);
    }
    return made;
}
