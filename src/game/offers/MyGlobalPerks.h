#pragma once

#include <cstdint>

/// The daily VIP and SVIP perks: once a local calendar day, for at most eight days each, a holder is paid diamonds
/// (and on the first day a head frame, and for SVIP a special fish). The checks only queue; the pop-up queue records
/// the grant, so a perk queued and never shown is not counted as paid.
class MyGlobalPerks {
public:
    /// Grants of a perk, at most.
    static constexpr int maxGrants = 8;
    /// Diamonds of the first SVIP perk, in place of the row's.
    static constexpr int firstSvipDiamonds = 1000;
    /// The special fish of the first SVIP perk.
    static constexpr int firstSvipFish = -4;

    static void GetBuyVipReward();
    static void GetBuySVipReward();

    /// True when nothing was granted yet (0 or below), or today's local date is past that of `lastGrant`.
    static bool isDue(std::int64_t lastGrant);
};
