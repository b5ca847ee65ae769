/*
 * Keeps the current language, chosen from the stored number or the device's locale, and tells
 * listeners when it is set. Each language passes through the installed support check before it
 * becomes current. Unknown doubles as the mark for "not set yet", which CurrentLanguage resolves
 * on reading. Init has to install the two callbacks before a language is set, because both the
 * mapping and the listeners' lookups use them.
 */
#include "framework/localization/LocalizationHelper.h"

#include <map>

#include "engine/canvas/Label.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

// Lies outside the enum, whose numbers start at 0, so it cannot be mistaken for a stored language.
constexpr int NoneStored = -1;

/// Chinese characters have regional shapes, so the labels are told which region speaks.
std::string_view localeOf(Language language) {
    switch (language) {
        case Language::Japanese: return "ja";
        case Language::Korean: return "ko";
        case Language::ChineseSimplified: return "zh_CN";
        case Language::ChineseTraditional:
        case Language::Chinese: return "zh_TW";
        default: return "en";
    }
}

}  // namespace

void LocalizationHelper::Init(DGetLanguageConfig lookup, DLocalizationSupportCheck check) {
    getLocalizationText = std::move(lookup);
    supportCheck = std::move(check);
    const int stored = Settings::getInt(PLAYER_LANGUAGE_KEY, NoneStored);
    // A device language taken here is stored as well, since it goes through the setter. If the
    // device's language is Unknown while none is set, the setter returns at once and the first
    // CurrentLanguage call does the mapping.
    setCurrentLanguage(stored < 0 ? deviceLanguage() : static_cast<Language>(stored));
}

Language LocalizationHelper::CurrentLanguage() {
    // Without a support check the language stays Unknown and the next call tries again. Listeners
    // are not told of a language found this way.
    if (currentLanguage == Language::Unknown && supportCheck) {
        currentLanguage = supportCheck(deviceLanguage());
        Label::setLocale(localeOf(currentLanguage));
    }
    return currentLanguage;
}

void LocalizationHelper::setCurrentLanguage(Language value) {
    // The comparison is with the value before mapping. A language that the check maps to another
    // one therefore passes each time and is stored and announced again, even when the result is
    // already current.
    if (value == currentLanguage) return;
    currentLanguage = supportCheck ? supportCheck(value) : Language::Unknown;
    Settings::setInt(PLAYER_LANGUAGE_KEY, static_cast<int>(currentLanguage));
    Log::info("语言: {}", languageName(currentLanguage));
    // The labels' locale is switched before the event, so listeners that set their text again do
    // so under the new region.
    Label::setLocale(localeOf(currentLanguage));
    OnLanguage.raise(currentLanguage, languageName(currentLanguage));
}

Language LocalizationHelper::languageOfLocale(std::string_view locale) {
    static const std::map<std::string_view, Language> byCode = {
        {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
        {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
        {"zh", Language::Chinese},       {"cs", Language::Czech},         {"da", Language::Danish},
        {"nl", Language::Dutch},         {"en", Language::English},       {"et", Language::Estonian},
        {"fo", Language::Faroese},       {"fi", Language::Finnish},       {"fr", Language::French},
        {"de", Language::German},        {"el", Language::Greek},         {"he", Language::Hebrew},
        {"hu", Language::Hungarian},     {"is", Language::Icelandic},     {"id", Language::Indonesian},
        {"it", Language::Italian},       {"ja", Language::Japanese},      {"ko", Language::Korean},
        {"lv", Language::Latvian},       {"lt", Language::Lithuanian},    {"nb", Language::Norwegian},
        {"no", Language::Norwegian},     {"pl", Language::Polish},        {"pt", Language::Portuguese},
        {"ro", Language::Romanian},      {"ru", Language::Russian},       {"sh", Language::SerboCroatian},
        {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian}, {"sk", Language::Slovak},
        {"sl", Language::Slovenian},     {"es", Language::Spanish},       {"sv", Language::Swedish},
        {"th", Language::Thai},          {"tr", Language::Turkish},       {"uk", Language::Ukrainian},
        {"vi", Language::Vietnamese},
    };
    // Keeps what stands before the first separator: "pt-BR" gives "pt" and "en.UTF-8" gives "en".
    // A locale without a separator is taken whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") {
        // The region starts after the separator, so "zh_CN" gives "CN". A bare "zh" has size 2
        // while the start would be 3; the minimum keeps substr from throwing and gives an empty
        // region, which ends as plain Chinese from the map.
        const std::string_view region = locale.substr(std::min(locale.size(), code.size() + 1));
        // Only the beginning is compared, so in "zh_Hans_HK" the script decides and not the
        // territory behind it.
        if (region.starts_with("CN") || region.starts_with("SG") || region.starts_with("Hans"))
            return Language::ChineseSimplified;
        if (region.starts_with("TW") || region.starts_with("HK") || region.starts_with("MO") ||
            region.starts_with("Hant"))
            return Language::ChineseTraditional;
    }
    const auto found = byCode.find(code);
    return found == byCode.end() ? Language::Unknown : found->second;
}

Language LocalizationHelper::deviceLanguage() {
    return languageOfLocale(Device::current().locale);
}
