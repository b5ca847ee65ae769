/*
 * Builds and reshapes triangle meshes and answers questions about them. Positions are snapped to a
 * fine grid, so that vertices which share a spot but differ in colour or uv still count as one
 * corner; smooth and outline both gather the faces round such a spot and weigh them by their angle
 * there. Most changes go through edit or transform and keep the triangle list, while smooth builds
 * a new mesh and replaces the old one. The ink depends on the shape, so outline comes after the
 * steps that bend it.
 */
#include "bake/model/Mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace bake {
namespace {

// Positions that round to the same 1/4096 of a unit are one place: 0.5 and 0.50001 both give step
// 2048.
constexpr float weldStepsPerUnit = 4096;
/// How far beyond its width the hull may reach at a sharp corner.
constexpr float longestMitre = 1.6f;

using Place = std::array<long, 3>;

Place placeOf(glm::vec3 position) {
    const glm::vec3 steps = position * weldStepsPerUnit;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

// A vector shorter than about 1e-8 has no usable direction, and normalizing it could give NaN, so
// the caller names what to use instead.
glm::vec3 unitOr(glm::vec3 vector, glm::vec3 fallback) {
    return glm::dot(vector, vector) > 1e-16f ? glm::normalize(vector) : fallback;
}

// Zero marks a triangle without area, which callers test for and skip.
glm::vec3 faceNormal(const Mesh& mesh, glm::uvec3 triangle) {
    const glm::vec3 corner = mesh.vertices[triangle.x].position;
    return unitOr(glm::cross(mesh.vertices[triangle.y].position - corner, mesh.vertices[triangle.z].position - corner),
                  glm::vec3(0));
}

/// A face as seen from one of its corners.
struct Wedge {
    glm::vec3 normal;
    float angle;
};

// Weighing by angle makes the result independent of how a flat face is cut: a square's corner
// counts 90 degrees whether one triangle covers it or two with 45 each.
std::map<Place, std::vector<Wedge>> wedgesByPlace(const Mesh& mesh) {
    std::map<Place, std::vector<Wedge>> wedges;
    for (const glm::uvec3& triangle : mesh.triangles) {
        const glm::vec3 normal = faceNormal(mesh, triangle);
        // This also guards the edges below, since a triangle with two equal corners has no normal
        // and never reaches their normalize.
        if (normal == glm::vec3(0)) continue;
        for (int corner = 0; corner < 3; ++corner) {
            const glm::vec3 here = mesh.vertices[triangle[corner]].position;
            const auto edge = [&](int step) {
                return glm::normalize(mesh.vertices[triangle[(corner + step) % 3]].position - here);
            };
            // Rounding can push the dot product just past 1, where acos gives NaN.
            wedges[placeOf(here)].push_back({normal, std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.0f, 1.0f))});
        }
    }
    return wedges;
}

}  // namespace

glm::quat eulerTurn(glm::vec3 degrees) {
    const glm::vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angle.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, glm::vec3(0, 0, 1));
}

Mesh& Mesh::append(const Mesh& other) {
    // Taken before the insert, as the appended triangles count from here: after 10 vertices, (0,
    // 1, 2) becomes (10, 11, 12).
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const glm::uvec3& triangle : other.triangles) triangles.push_back(triangle + first);
    return *this;
}

Mesh& Mesh::transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals upright on their surface under uneven scaling. The
    // matrix must be invertible, so no scale factor may be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = unitOr(forNormals * vertex.normal, vertex.normal);
        // Only the direction follows the matrix; the old length is put back, and a vertex without
        // ink stays without.
        vertex.ink = unitOr(forNormals * vertex.ink, glm::vec3(0)) * glm::length(vertex.ink);
    }
    // A mirror, such as a scale by (-1, 1, 1), reverses the winding, so two corners are swapped to
    // keep the triangles counter-clockwise from outside.
    if (glm::determinant(forNormals) < 0) {
        for (glm::uvec3& triangle : triangles) std::swap(triangle.y, triangle.z);
    }
    return *this;
}

Mesh& Mesh::move(glm::vec3 offset) {
    return edit([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::rotate(glm::vec3 degrees) {
    return transform(glm::mat4_cast(eulerTurn(degrees)));
}

Mesh& Mesh::scale(glm::vec3 factors) {
    return transform(glm::scale(glm::mat4(1), factors));
}

Mesh& Mesh::paint(glm::vec4 colour) {
    return edit([&](Vertex& vertex) { vertex.colour = colour; });
}

Mesh& Mesh::bind(int joint) {
    return edit([&](Vertex& vertex) { vertex.binding = {joint}; });
}

Mesh& Mesh::edit(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : vertices) change(vertex);
    return *this;
}

// The ink is left as it was, so outline belongs after this.
Mesh& Mesh::flip() {
    for (glm::uvec3& triangle : triangles) std::swap(triangle.y, triangle.z);
    return edit([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh& Mesh::smooth(float creaseDegrees) {
    // The small allowance lets faces in one plane match despite rounding at 0 degrees, and at 180
    // lets exactly opposite ones through.
    const float leastLikeness = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    auto wedges = wedgesByPlace(*this);
    Mesh result;
    // Maps an old vertex and its new normal to the new vertex. Corners that agree on both stay
    // shared: a cube with 8 vertices keeps 8 at 180 degrees and gets 24 at 0.
    std::map<std::pair<uint32_t, Place>, uint32_t> made;
    for (glm::uvec3 triangle : triangles) {
        const glm::vec3 face = faceNormal(*this, triangle);
        if (face == glm::vec3(0)) continue;
        for (int corner = 0; corner < 3; ++corner) {
            Vertex vertex = vertices[triangle[corner]];
            glm::vec3 sum(0);
            for (const Wedge& wedge : wedges[placeOf(vertex.position)]) {
                if (glm::dot(wedge.normal, face) >= leastLikeness) sum += wedge.normal * wedge.angle;
            }
            // Faces that cancel out leave no sum, and the corner then takes its own face's normal.
            vertex.normal = unitOr(sum, face);
            const auto [entry, isNew] =
                made.try_emplace({triangle[corner], placeOf(vertex.normal)}, uint32_t(result.vertices.size()));
            if (isNew) result.vertices.push_back(vertex);
            triangle[corner] = entry->second;
        }
        result.triangles.push_back(triangle);
    }
    return *this = std::move(result);
}

Mesh& Mesh::outline(float width) {
    auto wedges = wedgesByPlace(*this);
    return edit([&](Vertex& vertex) {
        glm::vec3 sum(0);
        // Not quite 0, so that a vertex no face uses divides cleanly and ends up without ink.
        float angles = 1e-6f;
        for (const Wedge& wedge : wedges[placeOf(vertex.position)]) {
            sum += wedge.normal * wedge.angle;
            angles += wedge.angle;
        }
        // The mean normal gets shorter the more the faces diverge, and the ink longer to make up
        // for it. On a cube's edge the mean is 0.71 long and the ink 1.41 widths; at its corner
        // 0.58 would ask for 1.73, which the limit cuts to 1.6.
        const float mitre = 1 / std::max(glm::length(sum) / angles, 1 / longestMitre);
        vertex.ink = unitOr(sum, glm::vec3(0)) * width * mitre;
    });
}

Bounds Mesh::bounds() const {
    Bounds result;
    for (const Vertex& vertex : vertices) result.include(vertex.position);
    return result;
}

std::optional<Vertex> Mesh::hit(glm::vec3 origin, glm::vec3 direction) const {
    constexpr float slack = 1e-4f;  // so that a ray along a seam cannot slip between two triangles
    std::optional<Vertex> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const glm::uvec3& triangle : triangles) {
        const Vertex &a = vertices[triangle.x], &b = vertices[triangle.y], &c = vertices[triangle.z];
        // Solves origin + t * direction = a + u * (b - a) + v * (c - a) for u, v and t, so found.z
        // is the distance in lengths of the direction.
        const glm::mat3 system(b.position - a.position, c.position - a.position, -direction);
        if (std::abs(glm::determinant(system)) < 1e-10f) continue;
        const glm::vec3 found = glm::inverse(system) * (origin - a.position);
        const bool inside = found.x >= -slack && found.y >= -slack && found.x + found.y <= 1 + slack;
        if (!inside || found.z < 0 || found.z >= nearestDistance) continue;
        nearestDistance = found.z;
        const float rest = 1 - found.x - found.y;
        // The nearest corner lends colour, uv and binding whole, as joint numbers cannot be
        // averaged. With shares of 0.3, 0.5 and 0.2 that is b.
        nearest = rest >= std::max(found.x, found.y) ? a : found.x > found.y ? b : c;
        nearest->position = origin + direction * found.z;
        nearest->normal = unitOr(a.normal * rest + b.normal * found.x + c.normal * found.y, a.normal);
    }
    return nearest;
}

}  // namespace bake
