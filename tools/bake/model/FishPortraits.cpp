#include "bake/model/FishPortraits.h"

#include "bake/model/Portrait.h"

#include <algorithm>

namespace bake::fishPortraits {
namespace {

constexpr glm::ivec2 cardSize{256, 256};
constexpr glm::ivec2 iconSize{128, 128};
constexpr glm::ivec2 avatarSize{128, 128};

/// A fish is drawn with its mouth a little open, as if about to eat: it shows the teeth of those that have them.
constexpr float eatingPhase = 0.2f;

Model eating(const Model& model) {
    return std::ranges::find(model.clips, "Attack", &Clip::name) == model.clips.end()
               ? model
               : model.posed("Attack", eatingPhase);
}

/// Flat fish, as rays, are seen from above, or they would be a line.
float pitchFor(const Model& model, float side) {
    const glm::vec3 size = model.bounds().size();
    return size.x > size.y * 2 ? 62 : side;
}

}  // namespace

Bitmap card(const Model& model, std::optional<glm::vec2> turn) {
    const glm::vec2 view = turn.value_or(glm::vec2(74, pitchFor(model, 26)));
    return Portrait{.size = cardSize, .yaw = view.x, .pitch = view.y, .margin = 6, .border = 3}.paint(eating(model));
}

Bitmap icon(const Model& model) {
    return Portrait{
        .size = iconSize, .yaw = 50, .pitch = pitchFor(model, 20), .margin = 4, .inkScale = 1.3f, .border = 2}
        .paint(eating(model));
}

Bitmap avatar(const Model& model) {
    // The head fills the picture: frame the front half of the fish, from a little in front of its side.
    const Bounds bounds = model.bounds();
    const float length = bounds.size().z;
    const glm::vec3 focus{0, bounds.centre().y + bounds.size().y * 0.05f, bounds.high.z - length * 0.28f};
    // Seen from above, a flat fish shows its wings too.
    const bool flat = pitchFor(model, 0) != 0;
    const float span = std::max({bounds.size().y * 0.95f, length * (flat ? 0.75f : 0.5f)});
    return Portrait{
        .size = avatarSize, .yaw = 60, .pitch = pitchFor(model, 8), .span = span, .focus = focus, .inkScale = 1.4f}
        .paint(eating(model));
}

Bitmap frame(const Model& model, std::string_view clip, float phase) {
    const Bounds bounds = model.bounds();
    const float span = std::max(bounds.size().z, bounds.size().y) * 1.35f;
    // From above and a little behind, as the match camera sees it, so the swing of the tail shows.
    return Portrait{.size = cardSize, .yaw = 110, .pitch = 55, .span = span, .focus = bounds.centre()}.paint(
        model.posed(clip, phase));
}

}  // namespace bake::fishPortraits
