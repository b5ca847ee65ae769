#pragma once

#include <string>
#include <unordered_map>

#include "framework/localization/DLanguage.h"

/// Every text of the game by its key. It is filled once at start, from the resource "Data.bytes".
class LanguageTable {
public:
    static LanguageTable& Ins();

    /// Adds the packet's rows; a later row replaces an earlier one of the same key. When the data is damaged, the
    /// complete rows before the damage stay and the PacketError reaches the caller.
    void Deserialize(DynamicPacket& packet);

    /// Null when there is no such key.
    const DLanguage* Item(const std::string& key) const;

    /// The text in that language, or else in English; empty when there is no such key.
    std::string text(const std::string& key, std::string_view languageName) const;

private:
    std::unordered_map<std::string, DLanguage> rows_;
};

class DataInitHelper {
public:
    /// Fills the language table from the packed bytes.
    static void Deserialize(std::string_view bytes);
};
