#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct FT_FaceRec_;
struct hb_font_t;

/// One face of a font file among the resources: its characters, its shaping and its letters as distance fields.
/// Everything it measures is in ems, so a text is shaped once and drawn at any size.
class Font {
public:
    /// A letter's distance field: 0.5 on the outline, rising inside, falling outside, reaching 0 and 1 at
    /// `fieldReach` ems from the outline. Rows run bottom up.
    struct Field {
        glm::ivec2 size{0};
        /// Its bottom left corner from the pen on the baseline, and its size, in ems.
        Rect box;
        std::vector<std::uint8_t> pixels;
    };

    /// What shaping makes of a character or of a cluster of them.
    struct Shaped {
        unsigned glyph = 0;
        /// The byte of the text that starts its cluster.
        size_t cluster = 0;
        float advance = 0;
        Vec2 offset{0};
    };

    static constexpr int fieldPixelsPerEm = 48;
    static constexpr float fieldReach = 0.25f;

    /// Throws a Fault when the file cannot be read or has no such face.
    Font(std::string resource, int faceIndex);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Which face of a collection has this family name; throws a Fault when none has.
    static int faceNamed(std::string_view resource, std::string_view family);

    const std::string& familyName() const { return familyName_; }
    bool has(char32_t character) const;
    /// Above the baseline; descender is below it, so negative.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    /// From one baseline to the next.
    float lineHeight() const { return lineHeight_; }

    /// Shapes `text[from, to)` left to right, seeing the rest of `text` as context. `language` is BCP 47 ("vi", "ja").
    std::vector<Shaped> shape(std::string_view text, size_t from, size_t to, std::string_view language) const;
    /// Nothing for a glyph with no outline, such as a space.
    std::optional<Field> field(unsigned glyph) const;

private:
    std::string resource_;
    std::string familyName_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    float ascender_ = 0;
    float descender_ = 0;
    float lineHeight_ = 0;
};
