#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Node;

/// A page of the VIP and SVIP carousels: its take button while the perk is not held, the owned mark once it is.
class SubscribeItem : public Component {
public:
    void fields(Fields& fields) override;
    /// Shows the take button or the owned mark by the player's perk flags.
    void showOwned();
    bool isVip() const;

    /// 7 or 11 for VIP, 10 or 12 for SVIP.
    int VIPSubscriptionId = 11;
    /// 1 VIP, 2 SVIP.
    int shopIndex = 1;

private:
    Handle<Node> vipCost;
    Handle<Node> vipIsHave;
};
