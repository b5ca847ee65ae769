#pragma once

#include <array>
#include <string_view>

// clang-format off
/// The languages a device can report. The player's choice is stored as the number, so the order is fixed.
enum class Language {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
    Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};

inline constexpr std::array<std::string_view, static_cast<int>(Language::Unknown) + 1> LanguageNames{
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown",
};

/// The languages the game has texts in, in the order of the language table's columns.
inline constexpr std::array CarriedLanguages{
    Language::ChineseSimplified, Language::ChineseTraditional, Language::English, Language::Japanese,
    Language::Korean, Language::Indonesian, Language::Portuguese, Language::French, Language::German,
    Language::Spanish, Language::Vietnamese,
};
// clang-format on

constexpr std::string_view languageName(Language language) {
    const auto index = static_cast<size_t>(language);
    return index < LanguageNames.size() ? LanguageNames[index] : LanguageNames.back();
}

/// Unknown when no language has that name.
constexpr Language languageNamed(std::string_view name) {
    size_t index = 0;
    while (index + 1 < LanguageNames.size() && LanguageNames[index] != name) ++index;
    return static_cast<Language>(index);
}
