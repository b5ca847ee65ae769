#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Label;
class Node;

/// A page of the gift carousel: the novice gift (8) or gift 9, which is the limited gift, or the festival gift while a
/// festival runs. A gift-9 page shows the lobby's countdown of the limited gift as it ticks.
class GiftBagItem : public Component {
public:
    static constexpr int noviceGift = 8;
    static constexpr int giftNine = 9;

    void fields(Fields& fields) override;
    /// Shows the limited or the festival face of a gift-9 page.
    void prepare(bool festival);

    int GiftBagId = noviceGift;
    int shopIndex = 1;

private:
    void wake() override;

    Handle<Node> LimitItem;
    Handle<Node> FestivalItem;
    Handle<Label> LimitTime;
};
