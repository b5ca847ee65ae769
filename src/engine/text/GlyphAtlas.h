#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class Font;
class Texture;

/// The distance fields of the letters drawn so far, packed in rows onto pages of one byte a pixel. A letter is made
/// the first time it is asked for and kept for the rest of the run; a full page starts another.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a letter with nothing to draw.
        const Texture* page = nullptr;
        Rect uv;
        /// From the pen on the baseline, in ems.
        Rect box;
    };

    static constexpr int pageSize = 1024;

    static GlyphAtlas& shared();

    GlyphAtlas();
    ~GlyphAtlas();

    const Entry& find(const Font& font, unsigned glyph);
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    /// Room for `size` on the last page, starting a row or a page when needed.
    std::pair<Texture*, glm::ivec2> reserve(glm::ivec2 size);

    std::map<std::pair<const Font*, unsigned>, Entry> entries_;
    std::vector<std::unique_ptr<Texture>> pages_;
    glm::ivec2 pen_{0};
    int rowHeight_ = 0;
};
