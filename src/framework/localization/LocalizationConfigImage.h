#pragma once

#include "framework/localization/LocalizationConfig.h"

class Image;
struct Picture;

/// A language's picture and tint.
struct LocalizationConfigImageParams : LocalizationConfigParams {
    const Picture* sprite = nullptr;
    Color color = Color::white();
};

/// In templates: "German:Path/To/Picture:#rrggbb", picture and colour optional.
void parseField(LocalizationConfigImageParams& value, std::string_view text, Node& node);

/// A picture that differs by language. The key's text is the picture's path.
class LocalizationConfigImage : public LocalizationConfigBasis<LocalizationConfigImageParams> {
public:
    using LocalizationConfigBasis::SetConfig;

protected:
    void SetConfig(const LocalizationConfigImageParams& config) override;
    void OnSetText(const std::string& value) override;

private:
    Image& target();

    Image* _target = nullptr;
};
