#pragma once

// What the role recipe's body and its parts share: the joints of a fish and a few small shapes. RoleRecipe.cpp
// builds the body, its seats and clips; RoleRecipeParts.cpp the parts that give each kind its silhouette.

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/model/Mesh.h"
#include "bake/model/Shapes.h"

namespace bake::roleshapes {

enum JointId {
    Root,
    Head,
    Jaw,
    Tail1,
    Tail2,
    Tail3,
    FinL,
    FinR,
    HeadSeat,
    PendantSeat,
    Harpoon1,
    Harpoon2,
    Harpoon3,
    Mouth
};

/// Where vertex-coloured parts sample the skin: a white texel.
const glm::vec2 plainSkin{0.98f, 0.5f};
constexpr float tau = glm::two_pi<float>();
constexpr float goldenTurn = 2.39996f;

inline Mesh plain(Mesh mesh, glm::vec4 colour) {
    return mesh.paint(colour).edit([](Vertex& vertex) { vertex.uv = plainSkin; });
}

/// Turns +y onto the direction.
inline glm::quat fromUp(glm::vec3 direction) {
    const glm::vec3 up(0, 1, 0), to = glm::normalize(direction);
    const float along = glm::dot(up, to);
    if (along > 0.9999f) return glm::quat(1, 0, 0, 0);
    if (along < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
    return glm::angleAxis(std::acos(along), glm::normalize(glm::cross(up, to)));
}

/// A cone from `base` along `direction`.
inline Mesh spike(float radius, float length, glm::vec3 base, glm::vec3 direction, int sides = 4) {
    return shapes::cone(radius, length, sides).transform(glm::mat4_cast(fromUp(direction))).move(base);
}

/// An ellipsoid whose y axis lies along `direction`.
inline Mesh blob(glm::vec3 radii, glm::vec3 centre, glm::vec3 direction, int sides = 6, int bands = 3) {
    return shapes::ellipsoid(radii, sides, bands).transform(glm::mat4_cast(fromUp(direction))).move(centre);
}

inline float fraction(float value) {
    return value - std::floor(value);
}

}  // namespace bake::roleshapes
