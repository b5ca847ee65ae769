#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "framework/data/rows/DPartyGoods.h"

/// A row of the party goods: an item for party coins.
class PartyItem : public Component {
public:
    void setData(const DPartyGoods& row, std::function<void(int id)> press);

    DPartyGoods partyGoodData;
};
