/*
 * Reads rows from a packet into one shared table and finds a text there by key and language name.
 * DataInitHelper fills the table through Ins(), and later lookups read that same instance.
 */
#include "framework/localization/LanguageTable.h"

#include "framework/localization/DynamicPacket.h"

LanguageTable& LanguageTable::Ins() {
    static LanguageTable table;
    return table;
}

void LanguageTable::Deserialize(DynamicPacket& packet) {
    for (int count = packet.PackReadInt32(); count > 0; --count) {
        // The row is read completely before the map is touched, so a throw halfway leaves no
        // partial entry behind.
        DLanguage row;
        row.Deserialize(packet);
        DLanguage& entry = rows_[row.Key];
        entry = std::move(row);
    }
}

const DLanguage* LanguageTable::Item(const std::string& key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? nullptr : &found->second;
}

std::string LanguageTable::text(const std::string& key, std::string_view language) const {
    const DLanguage* row = Item(key);
    if (!row) return {};
    const std::string* text = row->Item(language);
    // A text that is empty in the wanted language counts as missing and falls back to English.
    return text && !text->empty() ? *text : *row->Item(languageName(Language::English));
}

void DataInitHelper::Deserialize(std::string_view bytes) {
    DynamicPacket packet(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    LanguageTable::Ins().Deserialize(packet);
}
