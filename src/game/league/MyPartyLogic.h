#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// The party league, simulated on the device: the player enrols, rivals join and score every three hours, and the
/// place held at the end of the settlement day picks a reward. Its state is all in the player's record.
class MyPartyLogic {
public:
    static void savePartyEnrollInformation(int partyType);
    /// Applies the ticks that have passed, up to the league's end.
    static void RefreshPartyRank();
    /// Copies the player's score onto the ladder.
    static void RefreshMyPartyRank();
    /// Sorts the ladder. The place from 0, or -1 for a player who is not on it.
    static int getPlayerPartyRank();
    /// Sorts the ladder. The place from 1, or 50 for a player who is not on it.
    static int getPartyRank();
    /// Fixes the reward once the league has ended.
    static void OnPartySettlement();
    /// Shows and grants the pending reward; `clearPartyRankData` then ends the league.
    static void OnGrantPartyReward();
    static void clearPartyRankData();
    /// The item id of a league's ticket.
    static int getPartyRewardToPropId(int type);

    /// The last second of the Tuesday, Thursday or Sunday that follows the enrolment.
    static std::int64_t getPartySettlementTime();
    /// Days until then; also stores the league's length.
    static int getNextSettlementDay(Weekday today);
    static int getPartyRankInitScore(int type);
    /// What a rival gains in one tick.
    static int getPartyRankScore(int type);
    static void initPartyRanks();
    static void AddRefreshPartyRank();
    static void RefreshPartyRankData(int tab);
};
