#include "framework/localization/LocalizationConfigTextMesh.h"

#include "engine/canvas/Label.h"
#include "framework/localization/LocalizationConfigText.h"

REGISTER_COMPONENT(LocalizationConfigTextMesh);

void parseField(LocalizationConfigTextMeshParams& value, std::string_view text, Node& node) {
    LocalizationConfigTextParams basic;
    parseField(basic, text, node);
    value.language = basic.language;
    value.fontSize = static_cast<float>(basic.fontSize);
    const std::vector<std::string> parts = split(text, ':');
    float* const spacings[] = {&value.characterSpacing, &value.wordSpacing, &value.lineSpacing,
                               &value.paragraphSpacing};
    for (size_t index = 2; index < parts.size() && index - 2 < std::size(spacings); ++index)
        *spacings[index - 2] = parseFloat(parts[index]);
}

Label& LocalizationConfigTextMesh::target() {
    if (!_target) _target = &get<Label>();
    return *_target;
}

void LocalizationConfigTextMesh::SetConfig(const LocalizationConfigTextMeshParams& config) {
    Label& label = target();
    label.setFontSize(config.fontSize);
    label.setCharacterSpacing(config.characterSpacing);
    label.setWordSpacing(config.wordSpacing);
    label.setLineSpacing(config.lineSpacing);
}

void LocalizationConfigTextMesh::OnSetText(const std::string& value) {
    if (value.empty()) {
        if (IsCanBeNull) target().setText({});
        return;
    }
    target().setText(localizedText(value, TextParams));
}
