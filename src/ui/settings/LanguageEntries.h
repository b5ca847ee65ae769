#pragma once

#include <array>

#include "framework/localization/Language.h"

/// The ten entries of the settings' language choice and the languages they stand for. Both Chinese forms and plain
/// Chinese show the traditional entry, and any language the game has no entry for shows English.
class LanguageEntries {
public:
    static constexpr std::array<Language, 10> entries{
        Language::English,    Language::ChineseTraditional, Language::Japanese, Language::Korean,
        Language::Indonesian, Language::Portuguese,         Language::French,   Language::German,
        Language::Spanish,    Language::Vietnamese,
    };

    /// The entry that shows while this language is current.
    static int entryOf(Language language);
    /// The language an entry stores; English for an entry outside the list.
    static Language languageOf(int entry);
};
