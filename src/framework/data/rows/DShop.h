#pragma once

#include "framework/data/Data.h"

/// An offer of the shop.
struct DShop : Data {
    static constexpr std::string_view TableName = "DShop";

    COLUMN(std::string, name);
    /// 1 is taken by watching a video; 3 and 4 mark the perks.
    COLUMN(int, type);
    /// How many videos a day the video offer allows.
    COLUMN(std::string, money);
    /// Above 0 when the offer turns the income bonus on.
    COLUMN(int, buff);
    COLUMN(int, rewardDiamond);
    /// Reward texts, or "0".
    COLUMN(std::string, shopGold);
    COLUMN(std::string, shopSkin);
    COLUMN(std::string, shopTickets);
    COLUMN(std::string, shopRoll);
    COLUMN(std::string, shopPearl);
    COLUMN(std::string, adorn);
    COLUMN(int, frameId);
};
