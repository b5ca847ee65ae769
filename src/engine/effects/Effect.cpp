/*
 * Works out what drawn effects share: the seconds of a frame, their scale and facing, and their
 * tint in haze. Enabling looks for a canvas above the node and joins the list only when there is
 * none. That answer is remembered for the facing, and a later refresh joins or leaves the list
 * when it has changed.
 */
#include "engine/effects/Effect.h"

#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Fields.h"

void Effect::fields(Fields& fields) {
    Component::fields(fields);
    fields("realTime", realTime_);
}

void Effect::onEnable() {
    underCanvas_ = node().findAbove<Overlay>() != nullptr;
    if (!underCanvas_) joinList();
}

void Effect::onDisable() {
    leaveList();
}

float Effect::frameTime() const {
    return realTime_ ? Clock::realDeltaTime() : Clock::deltaTime();
}

void Effect::refreshPlace() {
    const bool under = node().findAbove<Overlay>() != nullptr;
    if (under == underCanvas_) return;
    underCanvas_ = under;
    if (under) {
        leaveList();
    } else {
        joinList();
    }
}

float Effect::unitScale() const {
    const Mat4& matrix = node().worldMatrix();
    // The mean length of the first two axes: a node scaled 2 by 4 gives 3.
    return (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1]))) / 2;
}

Effect::Facing Effect::facing(const Camera* camera) const {
    const Mat4 frame = camera && !underCanvas_ ? camera->placement() : node().worldMatrix();
    const Vec3 right = normalized(Vec3(frame[0]));
    const Vec3 up = normalized(Vec3(frame[1]));
    return {right, up, -normalized(glm::cross(right, up))};
}

Color Effect::hazed(Color color, Vec3 point, const Camera& camera, SpriteMode mode) {
    const Camera::Haze& haze = camera.haze();
    if (haze.color.a <= 0) return color;
    const Mat4 place = camera.placement();
    // Depth runs along the camera's third axis and is not the distance, so a plane facing the
    // camera is hazed evenly.
    const float depth = glm::dot(point - Vec3(place[3]), normalized(Vec3(place[2])));
    const float amount = glm::smoothstep(haze.range.x, haze.range.y, depth) * haze.color.a;
    // Mixing in the haze colour would add its light, so at half haze an alpha of 0.8 drops to 0.4
    // instead.
    if (mode == SpriteMode::Additive) return color.withAlpha(color.a * (1 - amount));
    const Vec3 mixed =
        glm::mix(Vec3(color.r, color.g, color.b), Vec3(haze.color.r, haze.color.g, haze.color.b), amount);
    return {mixed.r, mixed.g, mixed.b, color.a};
}
