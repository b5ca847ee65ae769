#pragma once

#include "framework/data/Data.h"

/// What a band of places wins in a party league.
struct DPartyReward : Data {
    static constexpr std::string_view TableName = "DPartyReward";

    /// The ticket the league was entered with.
    COLUMN(int, type);
    /// One place, or "first#last".
    COLUMN(std::string, rewardRegion);
    /// "type#count".
    COLUMN(std::string, rewardTicket);
    COLUMN(int, rewardMoney);
    COLUMN(int, rewardGem);
};
