#pragma once

#include "framework/localization/LocalizationConfig.h"

class Label;

/// A language's font and size for a text.
struct LocalizationConfigTextParams : LocalizationConfigParams {
    /// Empty for none. Kept as authored but not applied: the game letters every text in one family, which covers
    /// every language it carries, so there is no other font to switch to.
    std::string font;
    int fontSize = 0;
};

/// In templates: "English:44", or "English:44:font".
void parseField(LocalizationConfigTextParams& value, std::string_view text, Node& node);

/// Shows a key's text on the label of its node. "\n" breaks a line; arguments fill "{0}" and the like, and a text that
/// cannot take them is logged and shown as it is.
class LocalizationConfigText : public LocalizationConfigBasis<LocalizationConfigTextParams> {
public:
    using LocalizationConfigBasis::SetConfig;

protected:
    void SetConfig(const LocalizationConfigTextParams& config) override;
    void OnSetText(const std::string& value) override;

    Label& target();

private:
    Label* _target = nullptr;
};

/// The text with line breaks and arguments, as the text localizers show it.
std::string localizedText(const std::string& value, const std::optional<std::vector<TextParam>>& params);
