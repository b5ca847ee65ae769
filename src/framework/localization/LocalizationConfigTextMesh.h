#pragma once

#include "framework/localization/LocalizationConfig.h"

class Label;

/// A language's font, size and spacing for a rich text.
struct LocalizationConfigTextMeshParams : LocalizationConfigParams {
    /// Empty for none. Both are kept as authored but not applied: the game letters every text in one family, and a
    /// label's look (outline, lip, colour) belongs to its style, the same in every language.
    std::string font;
    std::string material;
    float fontSize = 0;
    float characterSpacing = 0;
    float wordSpacing = 0;
    float lineSpacing = 1;
    /// Extra room after each line break of the text itself.
    float paragraphSpacing = 0;
};

/// In templates: "English:44:characterSpacing:wordSpacing:lineSpacing:paragraphSpacing:font:material", the tail
/// optional.
void parseField(LocalizationConfigTextMeshParams& value, std::string_view text, Node& node);

/// A text localizer whose languages also differ in spacing.
class LocalizationConfigTextMesh : public LocalizationConfigBasis<LocalizationConfigTextMeshParams> {
public:
    using LocalizationConfigBasis::SetConfig;

protected:
    void SetConfig(const LocalizationConfigTextMeshParams& config) override;
    void OnSetText(const std::string& value) override;

private:
    Label& target();

    Label* _target = nullptr;
};
