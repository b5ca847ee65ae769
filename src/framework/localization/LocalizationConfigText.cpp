#include "framework/localization/LocalizationConfigText.h"

#include "engine/canvas/Label.h"
#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "framework/localization/LanguageTable.h"

REGISTER_COMPONENT(LocalizationConfigText);

void LocalizationConfigText::fields(Fields& fields) {
    Component::fields(fields);
    fields("localizationKey", localizationKey_);
}

void LocalizationConfigText::setKey(std::string key) {
    localizationKey_ = std::move(key);
    refresh();
}

void LocalizationConfigText::setLanguage(Language language) {
    if (std::exchange(language_, language) != language) onLanguageChanged.raise();
}

void LocalizationConfigText::wake() {
    onLanguageChanged.subscribe(this, [this] {
        if (running()) refresh();
    });
}

void LocalizationConfigText::refresh() {
    if (localizationKey_.empty()) return;
    if (!LanguageTable::Ins().Item(localizationKey_)) {
        Resources::onMissing.raise("text " + localizationKey_);
        return;
    }
    get<Label>().setText(LanguageTable::Ins().text(localizationKey_, languageName(language_)));
}
