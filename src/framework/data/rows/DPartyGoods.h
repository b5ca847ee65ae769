#pragma once

#include "framework/data/Data.h"

/// An item sold for party coins.
struct DPartyGoods : Data {
    static constexpr std::string_view TableName = "DPartyGoods";

    COLUMN(std::string, name);
    COLUMN(int, propID);
    COLUMN(int, number);
    /// The price.
    COLUMN(int, use);
    COLUMN(int, show);
};
