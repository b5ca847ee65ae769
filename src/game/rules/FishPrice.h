#pragma once

#include "framework/numbers/BigInt.h"

/// What a fish costs in gold, on the board's buy button and in the store alike: its buy cost with the price talent's
/// share taken off. Written once, so the two can never ask different prices for the same fish.
class FishPrice {
public:
    /// The talent that lowers fish prices.
    static constexpr int discountTalent = 3;
    /// The least share of the price that the talent leaves, in per cent.
    static constexpr int leastPercent = 20;

    /// The share of the buy cost a fish costs now, in per cent. The talent's number is taken off in float and
    /// truncated, as the talent's text promises it (33 leaves 66).
    static int percent();
    static BigInt gold(int fishId);
};
