#pragma once

#include "engine/scene/Component.h"

struct DPartyReward;

/// One band of places in the reward table: the ticket it wins, and for the better bands party coins (bands 1 to 6)
/// and gems (bands 1 to 3).
class PartyRewardItem : public Component {
public:
    /// The last band that shows gems, and the last that shows party coins.
    static constexpr int lastGemBand = 3;
    static constexpr int lastMoneyBand = 6;

    /// `index` is the band's number, from 1.
    void initItem(int index, const DPartyReward& row);
};
