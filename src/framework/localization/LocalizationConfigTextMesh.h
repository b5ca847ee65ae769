#pragma once

#include "framework/localization/LocalizationConfig.h"

class Label;

/// A language's size and spacing for a rich text.
struct LocalizationConfigTextMeshParams : LocalizationConfigParams {
    float fontSize = 0;
    float characterSpacing = 0;
    float wordSpacing = 0;
    float lineSpacing = 1;
    /// The game's texts have no paragraphs; it is kept for the entries that give one.
    float paragraphSpacing = 0;
};

/// In templates: "English:44:characterSpacing:wordSpacing:lineSpacing:paragraphSpacing", the tail optional.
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
