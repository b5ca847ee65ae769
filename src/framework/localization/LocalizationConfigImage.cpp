/*
 * Shows a language's picture and tint on the Image of its node. A language entry supplies both
 * directly, while a key's text is taken as the path of a picture that then replaces the entry's.
 */
#include "framework/localization/LocalizationConfigImage.h"

#include "engine/canvas/Image.h"
#include "engine/render/Picture.h"
#include "framework/localization/LocalizationConfigText.h"

REGISTER_COMPONENT(LocalizationConfigImage);

void parseField(LocalizationConfigImageParams& value, std::string_view text, Node& node) {
    LocalizationConfigTextParams basic;
    // Only the part before the first colon goes to the text parser, which would read the second
    // part, here a path, as a font size.
    parseField(basic, text.substr(0, text.find(':')), node);
    value.language = basic.language;
    const std::vector<std::string> parts = split(text, ':');
    value.sprite = parts.size() > 1 && !parts[1].empty() ? Picture::load(parts[1]) : nullptr;
    if (parts.size() > 2) parseField(value.color, parts[2], node);
}

Image& LocalizationConfigImage::target() {
    if (!_target) _target = &get<Image>();
    return *_target;
}

void LocalizationConfigImage::SetConfig(const LocalizationConfigImageParams& config) {
    // An entry without a picture keeps the one shown and changes only the tint.
    if (config.sprite) {
        target().setPicture(config.sprite);
        target().setNativeSize();
    }
    target().setColor(config.color);
}

void LocalizationConfigImage::OnSetText(const std::string& value) {
    if (value.empty()) return;
    target().setPicture(Picture::load(value));
    target().setNativeSize();
}
