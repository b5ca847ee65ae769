/*
 * Reads a key with its texts and finds a text by language name.
 */
#include "framework/localization/DLanguage.h"

#include "framework/localization/DynamicPacket.h"

void DLanguage::Deserialize(DynamicPacket& packet) {
    Key = packet.PackReadString();
    // The packet must hold the texts in CarriedLanguages order, the index Item uses.
    for (std::string& text : texts_) text = packet.PackReadString();
}

const std::string* DLanguage::Item(std::string_view name) const {
    const auto column = std::ranges::find(CarriedLanguages, name, languageName);
    return column == CarriedLanguages.end() ? nullptr : &texts_[column - CarriedLanguages.begin()];
}
