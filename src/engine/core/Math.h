#pragma once

// The world is left-handed: x right, y up, z forward. Angles are degrees; Euler angles apply roll (z), then pitch (x),
// then yaw (y).

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color rgb(unsigned hex) {
        return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, 1};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    static constexpr Color of(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Vec4 vec() const { return {r, g, b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

inline float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// `t` is clamped to 0..1.
template <class T>
T lerpClamped(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

template <class V>
float sqrLength(const V& v) {
    return glm::dot(v, v);
}

inline float sqrDistance(Vec3 a, Vec3 b) {
    return sqrLength(a - b);
}

/// The zero vector normalises to zero.
template <class V>
V normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}

/// The point dropped onto the plane of play.
inline Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The short way round from one angle to another, from -180 to 180.
float deltaAngle(float from, float to);
/// Interpolates the short way round; `t` is clamped to 0..1.
float lerpAngle(float from, float to, float t);
/// From 0 to 180; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);

Quat rotationFromEuler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 eulerFromRotation(Quat rotation);
/// Turns +z to `forward`, with +y as near `up` as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = worldUp);
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);
