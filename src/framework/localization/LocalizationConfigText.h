#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/localization/Language.h"

/// Gives the Label on its node the text of its key in the language being shown, now and after every change of
/// language. Without a key it leaves the label to whoever sets it. A key the table lacks is reported to
/// Resources::onMissing and leaves the label as it was.
class LocalizationConfigText : public Component {
public:
    void fields(Fields& fields) override;

    const std::string& key() const { return localizationKey_; }
    /// Shows the new key's text at once.
    void setKey(std::string key);

    /// English until someone chooses; a language the table does not carry falls back on English.
    static Language language() { return language_; }
    static void setLanguage(Language language);
    static inline Event<> onLanguageChanged;

protected:
    void wake() override;
    void onEnable() override { refresh(); }

private:
    void refresh();

    std::string localizationKey_;
    static inline Language language_ = Language::English;
};
