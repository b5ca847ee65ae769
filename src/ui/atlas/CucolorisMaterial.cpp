/*
 * Turns a card's picture into a one-colour silhouette and back; a colour that does not parse ends
 * in fail, before the empty result is read.
 */
#include "ui/atlas/CucolorisMaterial.h"

#include "engine/core/Fault.h"

CucolorisMaterial::CucolorisMaterial(std::string_view hex) : colorText_(hex) {
    const std::optional<Color> parsed = Color::parse(hex);
    if (!parsed) fail("a silhouette colour is not #rrggbb: {}", hex);
    color_ = *parsed;
}

void CucolorisMaterial::applyTo(Image& image) const {
    image.setFlat(cucoloris_ > 0);
    image.setColor(color_);
}

void CucolorisMaterial::clear(Image& image) {
    image.setFlat(false);
    image.setColor(Color::white());
}
