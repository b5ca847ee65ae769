#include "bake/model/FishPortraits.h"

#include "bake/model/Portrait.h"

#include <algorithm>

namespace bake::fishPortraits {
namespace {

constexpr glm::ivec2 cardSize{256, 256};
constexpr glm::ivec2 iconSize{128, 128};
constexpr glm::ivec2 avatarSize{128, 128};

/// Flat fish, as rays, are seen from above, or they would be a line.
float pitchFor(const Model& model, float side) {
    const glm::vec3 size = model.bounds().size();
    return size.x > size.y * 2 ? 62 : side;
}

}  // namespace

Bitmap card(const Model& model, std::optional<glm::vec2> turn) {
    const glm::vec2 view = turn.value_or(glm::vec2(74, pitchFor(model, 26)));
    return Portrait{.size = cardSize, .yaw = view.x, .pitch = view.y, .margin = 6, .border = 3}.paint(model);
}

Bitmap icon(const Model& model) {
    return Portrait{
        .size = iconSize, .yaw = 50, .pitch = pitchFor(model, 20), .margin = 4, .inkScale = 1.3f, .border = 2}
        .paint(model);
}

Bitmap avatar(const Model& model, std::optional<glm::vec2> turn) {
    // The head fills the picture: frame the front half of the fish, from a little in front of its side, or the top
    // half of one that stands upright.
    const Bounds bounds = model.bounds();
    const glm::vec3 size = bounds.size();
    const bool upright = size.y > size.z;
    const float length = upright ? size.y : size.z;
    const glm::vec3 focus = upright ? glm::vec3(0, bounds.high.y - length * 0.32f, bounds.centre().z + size.z * 0.1f)
                                    : glm::vec3(0, bounds.centre().y + size.y * 0.05f, bounds.high.z - length * 0.28f);
    // A fish whose card is turned to show it is shown that way here too; a flat one as its card shows it, and close.
    const bool flat = pitchFor(model, 0) != 0;
    const glm::vec2 view = turn.value_or(glm::vec2(60, flat ? 40 : 8));
    const float reach = flat ? 0.85f : turn ? 0.6f : 0.5f;
    const float span = upright ? std::max({size.z, size.x, size.y * 0.62f}) : std::max(size.y * 0.95f, length * reach);
    return Portrait{.size = avatarSize, .yaw = view.x, .pitch = view.y, .span = span, .focus = focus, .inkScale = 1.4f}
        .paint(model);
}

Bitmap frame(const Model& model, std::string_view clip, float phase, bool fromAbove) {
    const Bounds bounds = model.bounds();
    const float span = std::max(bounds.size().z, bounds.size().y) * 1.35f;
    // From above and a little behind, as the match camera sees it, so the swing of the tail shows.
    return Portrait{.size = cardSize,
                    .yaw = fromAbove ? 90.0f : 110.0f,
                    .pitch = fromAbove ? 90.0f : 55.0f,
                    .span = span,
                    .focus = bounds.centre()}
        .paint(model.posed(clip, phase));
}

}  // namespace bake::fishPortraits
