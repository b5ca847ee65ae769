#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Image.h"

/// The look of a fish card whose fish the player does not own yet: the picture drawn as a flat silhouette in one
/// colour. Each kind of card makes one the first time it needs it and shares it for the rest of the run.
class CucolorisMaterial {
public:
    static constexpr std::string_view shaderName = "Vey/Cucoloris";
    static constexpr std::string_view cucolorisProperty = "_Cucoloris";
    static constexpr std::string_view colorProperty = "_CucolorisColor";

    /// `hex` as "#rrggbb".
    explicit CucolorisMaterial(std::string_view hex);

    float cucoloris() const { return cucoloris_; }
    Color color() const { return color_; }
    const std::string& colorText() const { return colorText_; }

    void applyTo(Image& image) const;
    /// Back to the plain picture.
    static void clear(Image& image);

private:
    float cucoloris_ = 1;
    Color color_;
    std::string colorText_;
};
