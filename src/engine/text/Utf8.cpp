/*
 * Decodes UTF-8 by taking the length from the lead byte, and moves past the bytes that follow only
 * once the whole sequence has passed its checks. `byte` must lie inside the text.
 */
#include "engine/text/Utf8.h"

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t nextCharacter(std::string_view text, size_t& byte) {
    const auto lead = static_cast<unsigned char>(text[byte++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || lead > 0xF4 || byte + extra > text.size()) return replacement;
    // Keeps the lead's own bits: E4 BD A0 starts with 4, and two steps of six bits make 0x4F60.
    char32_t character = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[byte + i]);
        if (!isContinuation(next)) return replacement;
        character = character << 6 | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (character < smallest[extra] || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return replacement;
    byte += extra;
    return character;
}
