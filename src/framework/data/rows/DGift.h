#pragma once

#include "framework/data/Data.h"

/// An offer of the gift shop.
struct DGift : Data {
    static constexpr std::string_view TableName = "DGift";

    COLUMN(std::string, limit);
    COLUMN(int, buff);
    COLUMN(int, rewardDiamond);
    /// Reward texts, or "0".
    COLUMN(std::string, shopGold);
    COLUMN(std::string, shopSkin);
    COLUMN(std::string, shopTickets);
};
