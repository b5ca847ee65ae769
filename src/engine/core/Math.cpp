/*
 * Parses colours and does the angle, rotation and matrix arithmetic that the header declares.
 */
#include "engine/core/Math.h"

#include <charconv>

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Anything but hex digits stops the parser short of the end.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#ff000080" splits into ff0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? rgb(value) : rgb(value >> 8).withAlpha((value & 255) / 255.f);
}

float deltaAngle(float from, float to) {
    // From 350 to 10, fmod gives -340, which becomes 20; from 10 to 350, 340 becomes -20. Exactly
    // half a turn comes out as 180 either way.
    float delta = std::fmod(to - from, 360.f);
    if (delta < 0) delta += 360;
    return delta > 180 ? delta - 360 : delta;
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(sqrLength(a) * sqrLength(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat rotationFromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(angles.y, worldUp) * glm::angleAxis(angles.x, worldRight) *
           glm::angleAxis(angles.z, worldForward);
}

Vec3 eulerFromRotation(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-m[2].y, -1.f, 1.f);
    Vec3 angles{std::asin(sinPitch), 0, 0};
    if (std::abs(sinPitch) < 0.99999f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one axis.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    angles = glm::degrees(angles);
    for (int axis = 0; axis < 3; ++axis) {
        // A tiny negative left by rounding becomes 0, not 359.9999.
        if (angles[axis] < 0) angles[axis] = angles[axis] > -1e-4f ? 0 : angles[axis] + 360;
    }
    return angles;
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = normalized(glm::cross(up, z));
    // When up runs along forward their cross product vanishes, so x comes from a world axis not
    // close to z, with its part along z removed.
    if (x == Vec3(0)) x = normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? worldRight : worldUp, z)));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the columns applies scale before rotation, along the object's own axes.
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}
