#pragma once

#include "framework/data/Data.h"
#include "framework/numbers/BigInt.h"

/// An ordinary fish. Its id is also its level on the merge board.
struct DFish : Data {
    static constexpr std::string_view TableName = "DFish";

    /// Text keys of the name and the description.
    COLUMN(std::string, name);
    COLUMN(std::string, synthesisText);
    /// The first price, as a big number.
    COLUMN(std::string, baseConsume);
    /// What each purchase multiplies the price by, per mille.
    COLUMN(std::string, buyMultiple);
    /// One payment on the board, as a big number.
    COLUMN(std::string, AddGold);
    /// Above 0 when reaching the fish widens the board.
    COLUMN(int, gridUnlock);
    /// "bound:need" entries: the experience each collection level below the bound takes.
    COLUMN(std::string, levelExp);
    /// "level:experience cap".
    COLUMN(std::string, maxLevel);
    /// "level:type:content" entries.
    COLUMN(std::string, levelReward);
    /// "level:amount": below that level every match gives this much experience.
    COLUMN(std::string, fishExp);
    /// The fish store's gem price.
    COLUMN(int, diamondConsume);
    /// The pop-up of the feature this fish opens, or 0.
    COLUMN(int, systemUnlock);
    COLUMN(int, talent);
    /// Diamonds offered on first reaching the fish.
    COLUMN(int, reward);

    int multipleBuy() const { return parseInt(buyMultiple); }
    BigInt addGold() const { return BigInt(AddGold); }
};
