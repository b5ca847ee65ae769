#pragma once

#include "framework/data/Data.h"

/// An offer of the festival exchange.
struct DFestival : Data {
    static constexpr std::string_view TableName = "DFestival";

    COLUMN(std::string, name);
    /// 0 skin, 1 item, 2 frame.
    COLUMN(int, propType);
    COLUMN(std::string, propID);
    COLUMN(int, number);
    /// The price.
    COLUMN(int, use);
    /// How often it can be taken.
    COLUMN(int, exchangeNumber);
};
