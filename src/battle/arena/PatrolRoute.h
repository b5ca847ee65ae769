#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"

/// The round a prey fish or the roaming boss swims: the scene's spawn points, shuffled and taken in turn for ever.
/// The shuffle is made in place on the scene's one shared array (whose order also decides where props drop), with
/// the game's random source, so fish set up together still go their own ways and a seed repeats a match.
class PatrolRoute {
public:
    /// As many swaps of two different entries as there are points, then every point queued in the new order.
    /// Fewer than two points leave the array as it is.
    void shuffleFrom(std::vector<Vec3>& points);
    /// The head of the queue, which goes back to its tail. Zero for an empty route.
    Vec3 next();
    bool empty() const { return points_.empty(); }

private:
    std::deque<Vec3> points_;
};
