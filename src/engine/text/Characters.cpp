/*
 * Sorts single code points into the classes that text layout asks about. The tests keep no state
 * and their classes overlap: U+3002 is both CJK and closing, U+3000 both CJK and a space. A caller
 * therefore has to combine them, since being CJK alone does not settle whether a line may break
 * there.
 */
#include "engine/text/Characters.h"

#include <hb.h>
#include <algorithm>
#include <string_view>

namespace characters {
namespace {

// Besides brackets and stops this holds the small kana, the iteration marks and the long vowel
// mark, which also must not start a line.
constexpr std::u32string_view closing =
    U")]}>,.!?:;%\u00BB\u2019\u201D\u2026\u2030\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B"
    U"\u301E\u3005\u303B\u309D\u309E\u30FD\u30FE\u30FB\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087"
    U"\u308E\u3095\u3096\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\uFF01\uFF09\uFF0C"
    U"\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF61\uFF63\uFF64\uFF65";
constexpr std::u32string_view opening =
    U"([{<\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08\uFF3B\uFF5B\uFF5F"
    U"\uFF62";

bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

}  // namespace

bool clings(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        // The zero width joiner, U+200D, is a format character in Unicode, so the mark categories
        // above miss it.
        default: return c == 0x200D || within(c, 0xFE00, 0xFE0F) || within(c, 0xE0100, 0xE01EF);
    }
}

bool isSpace(char32_t c) {
    // The range ends with the zero width space, which has no width but allows a break. The
    // no-break space U+00A0 is left out, so it holds its words together.
    return c == ' ' || c == '\t' || c == 0x3000 || within(c, 0x2000, 0x200B);
}

bool isCjk(char32_t c) {
    return within(c, 0x1100, 0x11FF) ||  // Hangul letters
           within(c, 0x2E80, 0x2FFF) ||  // radicals
           within(c, 0x3000, 0x303F) ||  // punctuation
           within(c, 0x3040, 0x30FF) ||  // kana
           within(c, 0x3130, 0x318F) ||  // Hangul compatibility letters
           within(c, 0x31F0, 0x31FF) ||  // more katakana
           within(c, 0x3400, 0x4DBF) ||  // ideographs, extension A
           within(c, 0x4E00, 0x9FFF) ||  // ideographs
           within(c, 0xAC00, 0xD7AF) ||  // Hangul syllables
           within(c, 0xF900, 0xFAFF) ||  // compatibility ideographs
           within(c, 0xFF00, 0xFFEF) ||  // full and half width forms
           within(c, 0x20000, 0x3FFFF);  // ideographs, later extensions
}

bool isClosing(char32_t c) {
    return closing.find(c) != std::u32string_view::npos;
}

bool isOpening(char32_t c) {
    return opening.find(c) != std::u32string_view::npos;
}

}  // namespace characters
