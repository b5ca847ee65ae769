/*
 * Chooses between a primary font and a CJK fallback whose face follows the locale. Fonts are
 * opened when first needed, so the fallback file is not touched until a character is missing from
 * the primary or `fallback` is called. `setLocale` drops the choice of face and raises the
 * generation, by which a caller that remembers the number can tell that fallback and language may
 * have changed.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "engine/core/Fault.h"
#include "engine/text/Font.h"

namespace {

constexpr const char* primaryFile = "Fonts/Quicksand-Bold.ttf";
constexpr const char* fallbackFile = "Fonts/NotoSansCJK-Bold.ttc";
constexpr const char* fallbackFamilyStem = "Noto Sans CJK ";

struct State {
    std::unique_ptr<Font> primary;
    /// Each face once opened stays, so that letters of it in a glyph atlas stay valid.
    std::map<std::string, std::unique_ptr<Font>> fallbacks;
    // Borrowed from `fallbacks`; null means it must be chosen again for the current locale.
    const Font* fallback = nullptr;
    std::string locale = "en";
    std::string language = "en";
    unsigned generation = 0;
};

/// Never freed, because labels may outlive the program's statics.
State& state() {
    static auto& shared = *new State;
    return shared;
}

/// The region of Chinese that a locale writes: "CN", "TW", "HK", or empty for other languages.
std::string chineseRegion(std::string_view locale) {
    // Case and separator do not matter: "zh_TW" is compared as "zh-tw".
    std::string tag(locale);
    for (char& c : tag) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!tag.starts_with("zh")) return "";
    // Tested first, so "zh-Hant-HK" gives "TW", while "zh-HK" and "zh-MO" give "HK".
    if (tag.find("hant") != std::string::npos || tag.find("-tw") != std::string::npos) return "TW";
    if (tag.find("-hk") != std::string::npos || tag.find("-mo") != std::string::npos) return "HK";
    return "CN";
}

}  // namespace

const Font& Fonts::primary() {
    State& shared = state();
    if (!shared.primary) shared.primary = std::make_unique<Font>(primaryFile, 0);
    return *shared.primary;
}

const Font& Fonts::fallback() {
    State& shared = state();
    if (!shared.fallback) {
        const std::string family = fallbackFamily(shared.locale);
        // If opening fails, the entry stays null and the next call tries again.
        std::unique_ptr<Font>& face = shared.fallbacks[family];
        if (!face) face = std::make_unique<Font>(fallbackFile, Font::faceNamed(fallbackFile, family));
        shared.fallback = face.get();
    }
    return *shared.fallback;
}

const Font& Fonts::forCharacter(char32_t character) {
    const Font& first = primary();
    if (first.has(character)) return first;
    const Font& second = fallback();
    // When neither font has it, the primary stands in and shows its missing glyph.
    return second.has(character) ? second : first;
}

void Fonts::setLocale(std::string_view locale) {
    State& shared = state();
    // An unchanged locale leaves the generation alone.
    if (locale == shared.locale) return;
    shared.locale = locale;
    shared.language = locale;
    std::replace(shared.language.begin(), shared.language.end(), '_', '-');
    // Forgets only the choice; the opened face stays in the map and is found again when the locale
    // returns.
    shared.fallback = nullptr;
    ++shared.generation;
}

const std::string& Fonts::language() {
    return state().language;
}

unsigned Fonts::generation() {
    return state().generation;
}

std::string Fonts::fallbackFamily(std::string_view locale) {
    const std::string region = chineseRegion(locale);
    std::string suffix = region == "TW" ? "TC" : region == "HK" ? "HK" : region == "CN" ? "SC" : "";
    // "ja" leads to "JP" and "ko" to "KR"; other languages, such as "en", take "SC".
    if (suffix.empty()) suffix = locale.starts_with("ja") ? "JP" : locale.starts_with("ko") ? "KR" : "SC";
    return fallbackFamilyStem + suffix;
}
