#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/localization/TextFormat.h"

/// A component that shows a text key's text, or a picture, in the current language, and shows it again whenever the
/// language changes. Windows give it a key and arguments: `child<LocalizationConfig>("Window/Amount").SetKey(...)`.
class LocalizationConfig : public Component {
public:
    virtual void SetKey(const std::string& key, const std::vector<TextParam>& args = {}) = 0;
    /// New arguments for the same key.
    virtual void SetParams(const std::vector<TextParam>& args) = 0;
    /// Applies the settings of one language, clamped into the list, and shows the text in that language.
    virtual void SetConfig(int index) = 0;
};

/// The settings every language entry has.
struct LocalizationConfigParams {
    Language language = Language::English;
};

/// What the three localizers share; `Entry` is the settings of one language.
template <class Entry>
class LocalizationConfigBasis : public LocalizationConfig {
public:
    void fields(Fields& fields) override {
        LocalizationConfig::fields(fields);
        fields("localizationKey", localizationKey);
        fields("IsCanBeNull", IsCanBeNull);
        fields("configList", configList);
    }

    void SetKey(const std::string& key, const std::vector<TextParam>& args = {}) override {
        localizationKey = key;
        SetParams(args);
    }

    void SetParams(const std::vector<TextParam>& args) override {
        TextParams = args.empty() ? std::nullopt : std::optional(args);
        Init();
        SetText(languageName(LocalizationHelper::CurrentLanguage()));
    }

    void SetConfig(int index) override {
        if (configList.empty()) return;
        const Entry& entry = configList[std::clamp(index, 0, static_cast<int>(configList.size()) - 1)];
        SetConfig(entry);
        if (LocalizationHelper::GetLocalizationText()) SetText(languageName(entry.language));
    }

    /// Subscribes to language changes and shows the current language's text. Once; it runs at the first start or
    /// the first key, whichever comes first. The subscription ends with the component.
    void Init() {
        if (_isInit) return;
        _isInit = true;
        LocalizationHelper::OnLanguage.subscribe(
            this, [this](Language language, std::string_view name) { OnLanguage(language, name); });
        const Language current = LocalizationHelper::CurrentLanguage();
        OnLanguage(current, languageName(current));
    }

    /// The entry of the language, or else the first entry in its own language. Without entries, nothing.
    void OnLanguage(Language language, std::string_view name) {
        for (const Entry& entry : configList) {
            if (entry.language != language) continue;
            SetConfig(entry);
            SetText(name);
            return;
        }
        if (configList.empty()) return;
        SetConfig(configList.front());
        SetText(languageName(configList.front().language));
    }

    /// An empty key shows an empty text; a key without a text keeps what is shown, as does everything before the
    /// language table is installed.
    void SetText(std::string_view name) {
        if (localizationKey.empty()) return OnSetText({});
        const auto& lookup = LocalizationHelper::GetLocalizationText();
        if (!lookup) return;
        const std::string value = lookup(localizationKey, name);
        if (!value.empty()) OnSetText(value);
    }

    std::string localizationKey;
    /// Whether an empty key clears the text.
    bool IsCanBeNull = false;
    std::vector<Entry> configList;
    std::optional<std::vector<TextParam>> TextParams;

protected:
    /// A key that the template gave shows from the first frame, with entries per language or without.
    void start() override {
        Init();
        if (configList.empty()) SetText(languageName(LocalizationHelper::CurrentLanguage()));
    }

    virtual void SetConfig(const Entry& /*config*/) {}
    virtual void OnSetText(const std::string& /*value*/) {}

private:
    bool _isInit = false;
};
