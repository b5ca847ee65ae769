/*
 * Parses an entry with size and spacings and applies them to the node's Label before the text is
 * set. Language and size come from the plain text parser, and line breaks and arguments from
 * localizedText.
 */
#include "framework/localization/LocalizationConfigTextMesh.h"

#include "engine/canvas/Label.h"
#include "framework/localization/LocalizationConfigText.h"

REGISTER_COMPONENT(LocalizationConfigTextMesh);

void parseField(LocalizationConfigTextMeshParams& value, std::string_view text, Node& node) {
    LocalizationConfigTextParams basic;
    // This parser takes the third part for a font, but here that is a spacing, so only language
    // and size are copied from its result.
    parseField(basic, text, node);
    value.language = basic.language;
    value.fontSize = static_cast<float>(basic.fontSize);
    const std::vector<std::string> parts = split(text, ':');
    float* const spacings[] = {&value.characterSpacing, &value.wordSpacing, &value.lineSpacing,
                               &value.paragraphSpacing};
    constexpr size_t firstSpacing = 2;
    // Parts that are left out keep their defaults: "English:44:1:2" sets characterSpacing to 1 and
    // wordSpacing to 2, while lineSpacing stays 1 and paragraphSpacing 0.
    for (size_t index = firstSpacing; index < parts.size() && index - firstSpacing < std::size(spacings); ++index)
        *spacings[index - firstSpacing] = parseFloat(parts[index]);
    // Two leading parts and four spacings put the font at index 6 and the material at 7.
    const size_t fontAt = firstSpacing + std::size(spacings);
    if (parts.size() > fontAt) value.font = parts[fontAt];
    if (parts.size() > fontAt + 1) value.material = parts[fontAt + 1];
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
    label.setParagraphSpacing(config.paragraphSpacing);
}

void LocalizationConfigTextMesh::OnSetText(const std::string& value) {
    if (value.empty()) {
        if (IsCanBeNull) target().setText({});
        return;
    }
    target().setText(localizedText(value, TextParams));
}
