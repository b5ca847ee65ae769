#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

struct PropInfo;

/// A row of reward cards that shows an offer's goods as granting them gives them, so that a window never promises
/// other goods than it grants. Its first child is the card it copies: a reward card with an "Icon", and a "Text" that
/// an `ItemEntity` writes. A card is coloured by its good; a special fish shows the fish itself and a frame the frame,
/// neither with an amount, and the other goods read as the reward cells read them.
class GoodsCards : public Component {
public:
    /// One card a good and one for the frame when `frameId` is above 0; spare cards are hidden.
    void show(const PropInfo& goods, int frameId = 0);
    /// The cards shown.
    int count() const { return shown_; }

private:
    Node& cardAt(int index);
    int shown_ = 0;
};
