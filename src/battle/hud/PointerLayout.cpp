/*
 * Spreads arrows over the usable area one at a time, in the order of their aims, so earlier arrows
 * win a contested place. A blocked arrow is mapped to a single distance round the area's edge,
 * moved along that line in both directions, and mapped back to a point for each test. Nothing is
 * kept between calls.
 */
#include "battle/hud/PointerLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Growing the panel lets a test of the arrow's centre alone account for its size.
Rect grown(const Rect& rect, float by) {
    return {rect.min - Vec2(by), rect.max + Vec2(by)};
}

bool strictlyInside(const Rect& rect, Vec2 point) {
    return point.x > rect.min.x && point.x < rect.max.x && point.y > rect.min.y && point.y < rect.max.y;
}

}  // namespace

bool PointerLayout::onPanel(Vec2 point) const {
    return std::any_of(panels.begin(), panels.end(),
                       [&](const Rect& panel) { return strictlyInside(grown(panel, clearance), point); });
}

bool PointerLayout::isFree(Vec2 point, const std::vector<Vec2>& placed) const {
    if (onPanel(point)) return false;
    // Two arrows clash when they are near on both axes: 100 across and 120 up is fine, since 120
    // reaches the spacing of 100.
    return std::none_of(placed.begin(), placed.end(), [&](Vec2 other) {
        const Vec2 apart = glm::abs(point - other);
        return apart.x < spacing.x && apart.y < spacing.y;
    });
}

float PointerLayout::perimeter() const {
    const Vec2 size = area.size();
    return 2 * (size.x + size.y);
}

// Sides are laid end to end: bottom, right, top, left. In a 700 by 1120 area, a point on the left
// side at height 1000 gives 1400 + 1120 + 120 = 2640, and edgePoint turns 2640 back into that
// point.
float PointerLayout::alongEdge(Vec2 point) const {
    const Vec2 size = area.size();
    const Vec2 p = glm::clamp(point, area.min, area.max) - area.min;
    // The nearest side: bottom, right, top, left.
    const float distances[] = {p.y, size.x - p.x, size.y - p.y, p.x};
    const int side = static_cast<int>(std::min_element(std::begin(distances), std::end(distances)) - distances);
    switch (side) {
        case 0: return p.x;
        case 1: return size.x + p.y;
        case 2: return size.x + size.y + (size.x - p.x);
        default: return 2 * size.x + size.y + (size.y - p.y);
    }
}

Vec2 PointerLayout::edgePoint(float along) const {
    const Vec2 size = area.size();
    // Sliding can pass the start corner either way. fmod keeps the sign, so a perimeter is added
    // and the remainder taken again: -10 on a perimeter of 3640 becomes 3630.
    along = std::fmod(std::fmod(along, perimeter()) + perimeter(), perimeter());
    if (along < size.x) return area.min + Vec2(along, 0);
    along -= size.x;
    if (along < size.y) return area.min + Vec2(size.x, along);
    along -= size.y;
    if (along < size.x) return area.min + Vec2(size.x - along, size.y);
    along -= size.x;
    return area.min + Vec2(0, size.y - along);
}

std::vector<Vec2> PointerLayout::place(const std::vector<Vec2>& aims) const {
    std::vector<Vec2> placed;
    placed.reserve(aims.size());
    // Half the perimeter each way covers the whole edge: 3640 gives 182 steps of 10.
    const int steps = static_cast<int>(perimeter() / 2 / slideStep);
    for (const Vec2 aim : aims) {
        Vec2 place = glm::clamp(aim, area.min, area.max);
        if (!isFree(place, placed)) {
            const float start = alongEdge(place);
            // Nowhere free at all (more arrows than the edge holds): it stays on its aim.
            for (int k = 1; k <= steps; ++k) {
                const Vec2 ahead = edgePoint(start + k * slideStep);
                const Vec2 behind = edgePoint(start - k * slideStep);
                // Ahead is tested first, so at equal distance the arrow goes anticlockwise.
                if (isFree(ahead, placed)) {
                    place = ahead;
                    break;
                }
                if (isFree(behind, placed)) {
                    place = behind;
                    break;
                }
            }
        }
        placed.push_back(place);
    }
    return placed;
}
