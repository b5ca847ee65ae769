#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "ui/ranks/UILadder.h"

class Image;
class Node;
struct DSegment;

/// One page of the ladder: its segments, their span of stars and the bar that shows how far the player has come.
class UILadder::LadderItem {
public:
    explicit LadderItem(std::vector<const DSegment*> segments);

    /// Fills the bar for this star level (see `fillFor`).
    void RefreshFill(int userStar);
    /// Marks stand equally spaced along the bar; between two marks the bar fills in proportion to the stars.
    float fillFor(int userStar) const;

    Handle<Node> entity;
    Handle<Image> imgBar;
    std::vector<const DSegment*> dSegments;
    float spacingRate = 1;
    int MinReuire = 0;
    int MaxRequire = 0;
};
