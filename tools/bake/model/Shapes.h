#pragma once

#include <vector>

#include "bake/model/Mesh.h"

/// The solids that models are put together from. Each comes white, with normals and without ink.
namespace bake::shapes {

/// A skin over rows of equally many points. Seen from outside, a row runs to the right and the next row lies above it.
/// `closed` joins each row's end to its start. UVs run from 0 to 1 along the rows (u) and across them (v).
Mesh loft(const std::vector<std::vector<glm::vec3>>& rows, bool closed = true);

/// A profile of (radius, y) points, listed from the bottom up, turned about the y axis.
Mesh lathe(const std::vector<glm::vec2>& profile, int sides, float creaseDegrees = 180);

/// Centred on the origin, with its poles on the y axis.
Mesh ellipsoid(glm::vec3 radii, int sides = 10, int bands = 6);

/// Stands on the origin, closed at both ends. A top radius makes it a stump or a cylinder.
Mesh cone(float radius, float height, int sides = 8, float topRadius = 0);

Mesh box(glm::vec3 size);

/// Lies round the y axis.
Mesh torus(float radius, float thickness, int sides = 14, int tubeSides = 6);

/// A round tube through points whose w is the radius there, closed at both ends.
Mesh tube(const std::vector<glm::vec4>& path, int sides = 6);

/// An outline in the xy plane, in either direction and without crossings, made `depth` thick about z = 0.
Mesh extrude(std::vector<glm::vec2> outline, float depth);

/// An outline in the xy plane that swells to `depth` at `centre`, from where all of the outline must be in sight.
Mesh pillow(std::vector<glm::vec2> outline, glm::vec2 centre, float depth);

/// The point at `along` (0 to 1) on a smooth curve through evenly spaced knots.
template <class Point>
Point curveAt(const std::vector<Point>& knots, float along) {
    const int last = int(knots.size()) - 1;
    const float place = glm::clamp(along, 0.0f, 1.0f) * float(last);
    const int index = std::max(0, std::min(int(place), last - 1));
    const float t = place - float(index);
    const Point b = knots[size_t(index)], c = knots[size_t(std::min(index + 1, last))];
    const Point a = index > 0 ? knots[size_t(index) - 1] : b * 2.0f - c;
    const Point d = index + 2 <= last ? knots[size_t(index) + 2] : c * 2.0f - b;
    return b + (c - a + (a * 2.0f - b * 5.0f + c * 4.0f - d + ((b - c) * 3.0f + d - a) * t) * t) * (t / 2);
}

/// `count` points along that curve, both ends included.
template <class Point>
std::vector<Point> curve(const std::vector<Point>& knots, int count) {
    std::vector<Point> points;
    points.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) points.push_back(curveAt(knots, float(i) / float(count - 1)));
    return points;
}

}  // namespace bake::shapes
