/*
 * Maps languages to dropdown places and back, falling back to English both ways: an unlisted
 * language gives entry 0, and an entry outside the list gives English.
 */
#include "ui/settings/LanguageEntries.h"

int LanguageEntries::entryOf(Language language) {
    if (language == Language::ChineseSimplified || language == Language::Chinese)
        language = Language::ChineseTraditional;
    for (size_t entry = 0; entry < entries.size(); ++entry)
        if (entries[entry] == language) return static_cast<int>(entry);
    return 0;
}

Language LanguageEntries::languageOf(int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return Language::English;
    return entries[entry];
}
