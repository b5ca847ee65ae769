/*
 * Builds solids by reducing nearly all of them to loft(), which joins rows of points into a skin.
 * lathe() makes its rows by turning a profile, and ellipsoid(), cone() and torus() only supply
 * profiles to it; tube() sweeps rings along a path. extrude() lofts the walls of a flat outline
 * and closes them with faces from fill(), while pillow() needs no faces because its end rows
 * shrink to a point. The order of points decides which side faces outward, so outlines are made
 * counter-clockwise first.
 */
#include "bake/model/Shapes.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <numeric>

namespace bake::shapes {
namespace {

constexpr float hardEdgeDegrees = 50;

glm::vec2 onCircle(int step, int steps) {
    const float angle = glm::two_pi<float>() * float(step) / float(steps);
    return {std::cos(angle), std::sin(angle)};
}

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void makeCounterClockwise(std::vector<glm::vec2>& outline) {
    float area = 0;
    // Sums the triangles between the origin and each edge, which gives twice the outline's area
    // wherever the origin lies; a counter-clockwise unit square gives 2.
    for (size_t i = 0; i < outline.size(); ++i) area += turn({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

std::vector<glm::vec3> atDepth(const std::vector<glm::vec2>& outline, float z) {
    std::vector<glm::vec3> row;
    row.reserve(outline.size());
    for (const glm::vec2& point : outline) row.emplace_back(point, z);
    return row;
}

/// Fills a counter-clockwise outline by cutting off one free corner after another.
Mesh fill(const std::vector<glm::vec2>& outline) {
    Mesh mesh;
    for (const glm::vec3& point : atDepth(outline, 0)) mesh.vertices.push_back({point});
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    // Gives up after a full round without a cut, so an outline that crosses itself ends the loop
    // too. A square takes two cuts: 0,1,2 and then 2,3,0.
    for (size_t tries = 0; left.size() >= 3 && tries < left.size(); ++tries) {
        const glm::vec2 a = outline[left[0]], b = outline[left[1]], c = outline[left[2]];
        // A corner is free if it doesn't bend inward and no other remaining point lies in or on
        // its triangle. Corners on a straight line pass as well and are used up as triangles
        // without area.
        const bool isFree = turn(a, b, c) >= 0 && std::none_of(left.begin() + 3, left.end(), [&](uint32_t other) {
                                const glm::vec2 point = outline[other];
                                return turn(a, b, point) >= 0 && turn(b, c, point) >= 0 && turn(c, a, point) >= 0;
                            });
        if (isFree) {
            mesh.triangles.emplace_back(left[0], left[1], left[2]);
            left.erase(left.begin() + 1);
            // Wraps to 0 at the loop's increment, so each cut starts a new round.
            tries = size_t(-1);
        }
        std::rotate(left.begin(), left.begin() + 1, left.end());
    }
    return mesh;
}

}  // namespace

Mesh loft(const std::vector<std::vector<glm::vec3>>& rows, bool closed) {
    Mesh mesh;
    // A closed skin repeats its first point as an extra column, so that u can reach 1 there
    // instead of running back to 0. Four points a row make five columns.
    const auto columns = uint32_t(rows.front().size() + (closed ? 1 : 0));
    for (uint32_t row = 0; row < rows.size(); ++row) {
        for (uint32_t column = 0; column < columns; ++column) {
            // Needs at least two rows and two columns, or this divides by zero.
            const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(columns - 1, rows.size() - 1);
            mesh.vertices.push_back({.position = rows[row][column % rows[row].size()], .uv = uv});
            if (row == 0 || column == 0) continue;
            const uint32_t here = row * columns + column, below = here - columns;
            mesh.triangles.emplace_back(below - 1, below, here);
            mesh.triangles.emplace_back(below - 1, here, here - 1);
        }
    }
    return mesh.smooth();
}

Mesh lathe(const std::vector<glm::vec2>& profile, int sides, float creaseDegrees) {
    std::vector<std::vector<glm::vec3>> rows;
    for (const glm::vec2& point : profile) {
        auto& row = rows.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const glm::vec2 around = onCircle(side, sides) * point.x;
            // Side 0 lies on +z and the next ones turn towards +x, which is to the right when seen
            // from outside, as loft() expects.
            row.emplace_back(around.y, point.y, around.x);
        }
    }
    return loft(rows).smooth(creaseDegrees);
}

Mesh ellipsoid(glm::vec3 radii, int sides, int bands) {
    std::vector<glm::vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const glm::vec2 point = onCircle(band, bands * 2);
        // Half a circle from the bottom pole to the top one. The last radius is set to 0 because
        // the sine of a rounded pi is not quite zero, which would leave the pole open.
        profile.emplace_back(band == bands ? 0 : point.y, -point.x);
    }
    return lathe(profile, sides).scale(radii);
}

Mesh cone(float radius, float height, int sides, float topRadius) {
    // The first and last profile points lie on the axis and so close the ends. With a top radius
    // of 0 the last two coincide and the top lid has no area.
    return lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, sides, 75);
}

Mesh box(glm::vec3 size) {
    const glm::vec2 half = glm::vec2(size) / 2.0f;
    return extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
}

Mesh torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<glm::vec2> profile;
    for (int side = 0; side <= tubeSides; ++side) {
        // The wrapped index makes the last point exactly equal to the first, so the tube's
        // cross-section closes without a gap.
        profile.push_back(glm::vec2(radius, 0) + onCircle(side % tubeSides, tubeSides) * thickness);
    }
    return lathe(profile, sides);
}

Mesh tube(const std::vector<glm::vec4>& path, int sides) {
    // A ring shrunk to the first point closes the start; the row added after the loop does the
    // same for the end.
    std::vector<std::vector<glm::vec3>> rows{std::vector(size_t(sides), glm::vec3(path.front()))};
    glm::vec3 across(1, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction runs from the previous point to the next, or along the single neighbouring
        // segment at either end. Those two points must differ, since a zero vector can't be
        // normalized.
        const glm::vec3 along = glm::normalize(glm::vec3(path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0]));
        // Near parallel, too little of `across` would remain after the projection below, so the
        // direction's own components are shuffled to get another: (1,0,0) gives (0,0,1).
        if (std::abs(glm::dot(across, along)) > 0.99f) across = {along.y, along.z, along.x};
        // Carrying `across` over from ring to ring, and only straightening it against the new
        // direction, keeps the tube from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        auto& row = rows.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const glm::vec2 around = onCircle(side, sides) * path[i].w;
            row.push_back(glm::vec3(path[i]) + across * around.x + glm::cross(along, across) * around.y);
        }
    }
    rows.emplace_back(size_t(sides), glm::vec3(path.back()));
    return loft(rows);
}

Mesh extrude(std::vector<glm::vec2> outline, float depth) {
    makeCounterClockwise(outline);
    const Mesh face = fill(outline).move({0, 0, depth / 2});
    // The walls run from back to front; the back face is the front one mirrored through z = 0.
    return loft({atDepth(outline, -depth / 2), atDepth(outline, depth / 2)})
        .append(face)
        .append(Mesh(face).scale({1, 1, -1}))
        .smooth(hardEdgeDegrees);
}

Mesh pillow(std::vector<glm::vec2> outline, glm::vec2 centre, float depth) {
    makeCounterClockwise(outline);
    const std::vector<glm::vec2> hub(outline.size(), centre);
    // Each hub row repeats the centre once per outline point, because loft() needs rows of equal
    // length.
    return loft({atDepth(hub, -depth / 2), atDepth(outline, 0), atDepth(hub, depth / 2)});
}

}  // namespace bake::shapes
