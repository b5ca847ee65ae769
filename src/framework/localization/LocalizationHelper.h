#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/localization/Language.h"

/// The language the game speaks now. The player's choice is stored, already mapped to a language the game carries,
/// so once it is written the device's language no longer matters. Every localizer re-renders, in the order it first
/// rendered, before a change of language returns.
class LocalizationHelper {
public:
    static constexpr const char* PLAYER_LANGUAGE_KEY = "PlayerLanguageKey";

    /// A key's text in a language, or empty when there is none.
    using DGetLanguageConfig = std::function<std::string(const std::string& key, std::string_view languageName)>;
    /// Any language to one the game carries.
    using DLocalizationSupportCheck = std::function<Language(Language)>;

    /// Installs both, then takes the stored language, or the device's when none is stored.
    static void Init(DGetLanguageConfig getLocalizationText, DLocalizationSupportCheck supportCheck);

    /// The first read maps the device's language if none was set, without storing it.
    static Language CurrentLanguage();
    /// Maps, stores and announces it, unless it is the very value that is current.
    static void setCurrentLanguage(Language value);

    static const DGetLanguageConfig& GetLocalizationText() { return getLocalizationText; }
    static void setGetLocalizationText(DGetLanguageConfig lookup) { getLocalizationText = std::move(lookup); }

    /// The new language's number and name.
    static inline Event<Language, std::string_view> OnLanguage;

    /// The language of a locale such as "de_DE", "zh_TW" or "pt"; Unknown for one the list does not have.
    static Language languageOfLocale(std::string_view locale);
    static Language deviceLanguage();

private:
    static inline DGetLanguageConfig getLocalizationText;
    static inline DLocalizationSupportCheck supportCheck;
    static inline Language currentLanguage = Language::Unknown;
};
