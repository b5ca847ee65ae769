#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Node;

/// A page of the adornment-gift carousel: the crown gift (1, offer 19), the wings gift (2, offer 20) or the style
/// gift (3, offer 21).
class ShopAdornItem : public Component {
public:
    void fields(Fields& fields) override;
    /// Shows only the face of one gift; `dot` is its dot of the carousel.
    void prepare(int buyId, int dot);
    /// The offer of the gift shown.
    int giftOffer() const;

    int shopBuyId = 1;
    int shopIndex = 0;

private:
    Handle<Node> Head;
    Handle<Node> Pendant;
    Handle<Node> Gem;
};
