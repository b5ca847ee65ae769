/*
 * Parses a text entry, applies its font size and puts the finished text on the node's Label. The
 * finishing is done by localizedText, which makes line breaks first and then fills in arguments.
 */
#include "framework/localization/LocalizationConfigText.h"

#include "engine/canvas/Label.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(LocalizationConfigText);

namespace {

Language languageField(std::string_view name) {
    const Language language = languageNamed(name);
    // Unknown is also the answer for a failed lookup, so the name itself tells a deliberate
    // "Unknown" from a misspelt language.
    if (language == Language::Unknown && name != "Unknown") fail("there is no language \"{}\"", name);
    return language;
}

}  // namespace

void parseField(LocalizationConfigTextParams& value, std::string_view text, Node& /*node*/) {
    const std::vector<std::string> parts = split(text, ':');
    value.language = languageField(parts.front());
    value.fontSize = parts.size() > 1 ? parseInt(parts[1]) : 0;
    value.font = parts.size() > 2 ? parts[2] : std::string();
}

std::string localizedText(const std::string& value, const std::optional<std::vector<TextParam>>& params) {
    std::string text = value;
    // This runs before formatting, so a backslash and n inside an argument stay as they are.
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    // Without arguments the text skips formatText, so its braces show exactly as written, doubled
    // ones included.
    if (!params) return text;
    try {
        return formatText(text, *params);
    } catch (const Fault& failure) {
        Log::error("文本格式错误: {}", failure.what());
        return text;
    }
}

Label& LocalizationConfigText::target() {
    if (!_target) _target = &get<Label>();
    return *_target;
}

void LocalizationConfigText::SetConfig(const LocalizationConfigTextParams& config) {
    target().setFontSize(static_cast<float>(config.fontSize));
}

void LocalizationConfigText::OnSetText(const std::string& value) {
    // SetText passes on an empty value only for an empty key, so without IsCanBeNull clearing the
    // key leaves the old text standing.
    if (value.empty()) {
        if (IsCanBeNull) target().setText({});
        return;
    }
    target().setText(localizedText(value, TextParams));
}
