#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <vector>

namespace bake {

/// The two joints that move a vertex; `blend` is the second one's share.
struct Binding {
    int first = 0;
    int second = 0;
    float blend = 0;
};

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec4 colour{1};
    glm::vec2 uv{0};
    /// Where the ink hull lies, measured from the position.
    glm::vec3 ink{0};
    Binding binding;
};

struct Bounds {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    void include(glm::vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    glm::vec3 centre() const { return (low + high) / 2.0f; }
    glm::vec3 size() const { return high - low; }
};

/// A turn by degrees about z, then x, then y.
glm::quat eulerTurn(glm::vec3 degrees);

/// Triangles in the model file's space: right-handed, y up, the front towards +z, counter-clockwise from outside.
/// The changing methods return the mesh, so that they chain.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<glm::uvec3> triangles;

    Mesh& append(const Mesh& other);

    /// Keeps the outside out, mirrors included, and the ink as wide as it was.
    Mesh& transform(const glm::mat4& matrix);
    Mesh& move(glm::vec3 offset);
    Mesh& rotate(glm::vec3 degrees);
    Mesh& scale(glm::vec3 factors);

    Mesh& paint(glm::vec4 colour);
    Mesh& bind(int joint);
    Mesh& edit(const std::function<void(Vertex&)>& change);

    /// Turns the inside out.
    Mesh& flip();

    /// Recomputes the normals; faces that meet at less than `creaseDegrees` shade as one surface, so 0 gives facets.
    Mesh& smooth(float creaseDegrees = 180);

    /// Gives the mesh an ink hull of this width. Do it after any uneven scaling or bending.
    Mesh& outline(float width);

    Bounds bounds() const;

    /// The first point of the surface that a ray meets.
    std::optional<Vertex> hit(glm::vec3 origin, glm::vec3 direction) const;
};

}  // namespace bake
