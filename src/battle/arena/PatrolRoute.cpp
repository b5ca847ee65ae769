/*
 * Shuffles the scene's points in the caller's own array, then deals them out from a private queue
 * that rotates.
 */
#include "battle/arena/PatrolRoute.h"

#include <utility>

#include "engine/core/Random.h"

void PatrolRoute::shuffleFrom(std::vector<Vec3>& points) {
    const int count = static_cast<int>(points.size());
    if (count >= 2) {
        for (int swap = 0; swap < count; ++swap) {
            const int first = Random::range(0, count);
            // A draw from the others, so the two entries always differ.
            int second = Random::range(0, count - 1);
            // With four points and first at 1, the draw is 0, 1 or 2, and becomes 0, 2 or 3.
            if (second >= first) ++second;
            std::swap(points[first], points[second]);
        }
    }
    points_.assign(points.begin(), points.end());
}

Vec3 PatrolRoute::next() {
    if (points_.empty()) return Vec3(0);
    const Vec3 head = points_.front();
    points_.pop_front();
    points_.push_back(head);
    return head;
}
