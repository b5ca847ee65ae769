#pragma once

#include <string>
#include <string_view>

class Font;

/// The game's lettering: Quicksand Bold for the letters it has, and the face of Noto Sans CJK that suits the player's
/// locale for the rest, so that a Chinese character takes its Simplified, Traditional, Japanese or Korean shape. The
/// files are opened on first use.
class Fonts {
public:
    static const Font& primary();
    static const Font& fallback();
    /// The font that draws this character; the primary one when neither has it.
    static const Font& forCharacter(char32_t character);

    /// From a locale such as "ja", "ko", "zh_CN", "zh_TW" or "en_US".
    static void setLocale(std::string_view locale);
    /// The locale as a BCP 47 tag for shaping, such as "zh-TW".
    static const std::string& language();
    /// Counts the changes of locale, so that shaped texts know when they are stale.
    static unsigned generation();

    /// Which family of the collection a locale wants: "Noto Sans CJK TC" for "zh_TW".
    static std::string fallbackFamily(std::string_view locale);
};
