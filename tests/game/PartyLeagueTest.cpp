/*
 * Checks a league from enrolment to the claimed reward. The fixture sets the clock inside a league
 * and enrols the player; the tests then move the clock and call MyPartyLogic, which brings the
 * rivals' ladder in the user record up to date and settles the reward after the end.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/league/MyPartyLogic.h"
#include "game/rules/MatchType.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class PartyLeagueTest : public RulesProfile {
protected:
    PartyLeagueTest() {
        useTimeZone("UTC");
        // A Monday morning: the league ends on Tuesday night and began on Sunday night.
        WallClock::setUnixSeconds(localTime(2027, 6, 7, 10));
        load();
        MyPartyLogic::savePartyEnrollInformation(LeagueType::Silver);
    }

    // Rows with a playerId of 0 or less are left out of the sum.
    int rivalScores() const {
        return std::accumulate(
            user.uDPartyRanks().begin(), user.uDPartyRanks().end(), 0,
            [](int sum, const UDPartyRank& row) { return sum + (row.playerId > 0 ? row.partyScore : 0); });
    }
};

TEST_F(PartyLeagueTest, RivalsJoinAndScoreEveryThreeHoursUntilTheLeagueEndsAndNoLonger) {
    MyPartyLogic::RefreshPartyRank();
    // Ten hours have passed since midnight, which holds three full steps of three hours.
    EXPECT_EQ(user.partyRefreshTab(), 3);
    // The number of rivals who join varies, so the test can set bounds but no exact size.
    EXPECT_THAT(user.uDPartyRanks().size(), AllOf(Ge(6u), Le(49u)));

    // A week later only the sixteen ticks of the league's 48 hours have happened.
    WallClock::setUnixSeconds(localTime(2027, 6, 14, 10));
    MyPartyLogic::RefreshPartyRank();
    EXPECT_EQ(user.partyRefreshTab(), 16);
    const auto ladder = user.uDPartyRanks().size();
    const int scores = rivalScores();

    WallClock::setUnixSeconds(localTime(2027, 6, 20, 10));
    MyPartyLogic::RefreshPartyRank();
    // Size and sum are compared together, since a late tick could add rivals or raise the scores
    // of those present.
    EXPECT_EQ(user.uDPartyRanks().size(), ladder);
    EXPECT_EQ(rivalScores(), scores);
}

TEST_F(PartyLeagueTest, TheEndedLeagueFixesItsRewardOnceAndTheClaimEndsIt) {
    // A score this high puts the player ahead of the rivals, which makes the rank below certain.
    user.setPartyHarpoonsScore(1'000'000);
    MyPartyLogic::RefreshPartyRank();
    MyPartyLogic::RefreshMyPartyRank();
    MyPartyLogic::OnPartySettlement();
    EXPECT_EQ(user.uDPartyReward().ticketType, 0) << "not over yet";

    // One second past the midnight that ends Tuesday, the league is over.
    WallClock::setUnixSeconds(localTime(2027, 6, 9, 0, 0, 1));
    MyPartyLogic::OnPartySettlement();
    EXPECT_EQ(MyPartyLogic::getPartyRank(), 1);
    EXPECT_EQ(user.uDPartyReward().ticketType, 2);
    EXPECT_EQ(user.uDPartyReward().ticketReward, 3);

    const int silver = user.partySilverTicket();
    MyPartyLogic::OnGrantPartyReward();
    // The reward is paid before this call wipes the ladder and the enrolment; afterwards the ranks
    // read as 50 and -1.
    MyPartyLogic::clearPartyRankData();
    EXPECT_THAT(screens.take(), ElementsAre("items 16x3 2x50"));
    EXPECT_EQ(user.partySilverTicket(), silver + 3);
    EXPECT_EQ(user.partyEnrollType(), 0);
    EXPECT_THAT(user.uDPartyRanks(), IsEmpty());
    EXPECT_EQ(MyPartyLogic::getPartyRank(), 50);
    EXPECT_EQ(MyPartyLogic::getPlayerPartyRank(), -1);
}

}  // namespace
