#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/localization/Language.h"

class DynamicPacket;

/// One text in every language the game carries.
class DLanguage {
public:
    void Deserialize(DynamicPacket& packet);

    /// Null for a language the game does not carry. A carried one may still have an empty text.
    const std::string* Item(std::string_view languageName) const;

    std::string Key;

private:
    std::array<std::string, CarriedLanguages.size()> texts_;
};
