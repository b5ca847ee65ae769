/*
 * Turns a node's place and its lens settings into view and projection matrices, and converts
 * points between the world, the viewport and screen pixels. halfExtent() gives the window seen at
 * a depth and placement() the camera's axes. The projection and the conversions both ways rest on
 * these two, so a point picked on the screen agrees with what is drawn there.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Device.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Camera);

namespace {

constexpr float narrowestAspect = 9.f / 16;
constexpr float smallestDepth = 1e-4f;

Vec2 screenSize() {
    // At least one pixel each way, so that dividing by the size stays finite.
    return glm::max(Vec2(Device::current().screenSize), 1.f);
}

}  // namespace

Camera* Camera::main() {
    const auto found = std::find_if(listed().rbegin(), listed().rend(),
                                    [](const Camera* camera) { return camera->node().tag() == "MainCamera"; });
    return found == listed().rend() ? nullptr : *found;
}

void Camera::fields(Fields& fields) {
    Component::fields(fields);
    fields("fieldOfView", fieldOfView_);
    fields("orthographicSize", orthographicSize_);
    fields("near", near_);
    fields("far", far_);
    fields("order", order_);
    fields("clear", clearColor_);
    fields("haze", haze_.color);
    fields("hazeRange", haze_.range);
    fields("world", drawsWorld_);
}

Vec2 Camera::halfExtent(float depth) const {
    const float aspect = aspect_.value_or(screenSize().x / screenSize().y);
    const float halfHeight = isOrthographic() ? orthographicSize_ : std::tan(glm::radians(fieldOfView_) / 2) * depth;
    // On a 9:20 screen the aspect is 0.45 and the last factor 1.25: the half width becomes 0.5625
    // of halfHeight, just as at 9:16, and the half height 1.25 of it.
    return Vec2(aspect, 1) * halfHeight * std::max(1.f, narrowestAspect / aspect);
}

Mat4 Camera::placement() const {
    Mat4 matrix = node().drawnMatrix();
    for (int axis = 0; axis < 3; ++axis) matrix[axis] = normalized(matrix[axis]);
    return matrix;
}

Mat4 Camera::view() const {
    const Mat4 place = placement();
    // Transposing inverts the rotation only because placement() has taken the scale out of the
    // axes.
    return glm::translate(Mat4(glm::transpose(glm::mat3(place))), -Vec3(place[3]));
}

Mat4 Camera::projection() const {
    const Vec2 half = halfExtent(near_);
    return isOrthographic() ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_, far_)
                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_, far_);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 seen = view() * Vec4(point, 1);
    // A point level with the camera would divide by zero in perspective.
    const Vec2 half = halfExtent(std::abs(seen.z) < smallestDepth ? smallestDepth : seen.z);
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return worldToViewport(point) * Vec3(screenSize(), 1);
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) / screenSize() * 2.f - 1.f) * halfExtent(point.z);
    return placement() * Vec4(across, point.z, 1);
}

Ray Camera::screenToRay(Vec2 point) const {
    const Vec3 origin = screenToWorld({point, near_});
    return {origin, normalized(screenToWorld({point, far_}) - origin)};
}
