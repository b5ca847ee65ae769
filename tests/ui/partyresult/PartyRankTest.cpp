/*
 * Fills the player's record with a made-up league, opens the rank window and reads the rows,
 * labels and icons it drew. The helper puts the ranks into the user data, the window takes them up
 * when it shows, and the tests then look at the list rows and at the separate row pinned for the
 * player. The countdown is checked from two sources: the settlement time in the record at opening,
 * and the text that arrives later with a game event. The user data has to be set before the window
 * is shown.
 */
#include "ui/partyresult/UIPartyRank.h"

#include <cstdint>

#include "engine/canvas/Image.h"
#include "engine/core/WallClock.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/resources/Res.h"
#include "framework/widgets/VeyImageState.h"
#include "game/record/Entries.h"
#include "ui/partyresult/PartyResultFixture.h"
#include "ui/partyresult/UIPartyRankItem.h"

namespace {

using namespace testing;

class PartyRankTest : public PartyResultFixture {
protected:
    UIPartyRank& table() { return window<UIPartyRank>(); }
    /// A league of the player and rivals 1 to n - 1, the player's score in the middle.
    void league(int rows, int playerScore) {
        // The player goes in last under the id -1, whatever the score, so the ranks are not handed
        // over in order. For league(6, 250) the rivals 1 to 5 get 100, 200, 300, 400 and 500, and
        // the player's 250 follows them.
        std::vector<UDPartyRank> ranks;
        for (int id = 1; id < rows; ++id) ranks.push_back({id, 100 * id});
        ranks.push_back({-1, playerScore});
        user.setUDPartyRanks(ranks);
    }
    int shownRows() {
        int count = 0;
        // The window keeps a fixed set of listRows rows and switches the spare ones off, so the
        // length of the league is the number of rows still active, not the number of children.
        for (int k = 0; k < UIPartyRank::listRows; ++k) count += table().rankItem(k).node().activeSelf() ? 1 : 0;
        return count;
    }
    std::string cell(UIPartyRank::Item& row, const char* name) { return row.node().child<Label>(name).text(); }
};

TEST_F(PartyRankTest, TheListShowsAsManyRowsAsTheLeagueHasEachTimeItOpens) {
    league(11, 50);
    table().show();
    EXPECT_EQ(shownRows(), 11);
    table().close();
    // The second league is longer than the first, so rows switched off for 11 entries have to come
    // back on for 15.
    league(15, 50);
    table().show();
    EXPECT_EQ(shownRows(), 15);
    EXPECT_EQ(table().node().child("Window/Bg/Scroll View/Viewport/Content").childCount(), UIPartyRank::listRows);
}

TEST_F(PartyRankTest, RowsRunBestFirstWithMedalsForThreeAndThePlayersRowPinned) {
    user.setName("Finn");
    user.setCountry(5);
    league(6, 250);  // rivals 100 to 500: the player is fourth
    table().show();
    // Read after the window has opened, so the expected scores come from the record in the order
    // it has by then.
    const std::vector<UDPartyRank>& sorted = user.uDPartyRanks();
    for (int k = 0; k < 6; ++k) {
        UIPartyRank::Item& row = table().rankItem(k);
        EXPECT_EQ(cell(row, "Score"), std::to_string(sorted[k].partyScore));
        EXPECT_EQ(row.node().child("Medal").activeSelf(), k < 3) << k;
        EXPECT_EQ(row.node().child("Rank").activeSelf(), k >= 3) << k;
        EXPECT_EQ(row.node().child("FirstLight").activeSelf(), k == 0) << k;
        if (k < 3) {
            EXPECT_EQ(row.node().child<VeyImageState>("Medal").stateIndex(), k);
        }
    }
    // The best score, 500, belongs to rival 5, and a rival's id picks the country row that gives
    // both name and icon.
    EXPECT_EQ(cell(table().rankItem(0), "Name"), DataManage::row<DCountryName>(5).Name);
    EXPECT_EQ(table().rankItem(0).node().child<Image>("Country").picture(),
              Res::getCountryIcon(DataManage::row<DCountryName>(5).Country));
    UIPartyRank::Item& pinned = table().userItem();
    // 500, 400 and 300 are ahead of 250, which makes the player fourth.
    EXPECT_EQ(cell(pinned, "Rank"), "4");
    EXPECT_EQ(cell(pinned, "Name"), "Finn");
    EXPECT_EQ(cell(pinned, "Score"), "250");
    EXPECT_EQ(pinned.node().child<Image>("Country").picture(), Res::getCountryIcon(5));
    GameEvents::OnPartyShowTime.raise("1d 02:03:04");
    EXPECT_EQ(text<UIPartyRank>("Window/Bg/Counttime"), "Ends in 1d 02:03:04");
    shot("rank-english", 0.6);
}

TEST_F(PartyRankTest, TheTimeLeftShowsAsSoonAsItOpensHeldAtZeroOnceTheSeasonIsOver) {
    league(11, 50);
    struct Case {
        std::int64_t left;
        const char* shown;
    };
    // 3 hours, 2 minutes and 5 seconds are 10925 seconds ahead of now. The second case lies 5000
    // seconds in the past and must not show a negative time.
    for (const Case c : {Case{3 * 3600 + 2 * 60 + 5, "Ends in 03 : 02 : 05"}, Case{-5000, "Ends in 00 : 00 : 00"}}) {
        user.setPartySettlementTime(WallClock::unixSeconds() + c.left);
        table().show();
        EXPECT_EQ(text<UIPartyRank>("Window/Bg/Counttime"), c.shown) << "before the party lobby's next tick";
        table().close();
    }
}

TEST_F(PartyRankTest, TheGroupAndTheTimeLeftFromThePartyLobbyShowInThePlayersLanguage) {
    // The window is made in the language of the run, as the game makes it once.
    LocalizationHelper::setCurrentLanguage(Language::German);
    league(11, 50);
    table().show();
    // The event carries just the time; the window puts the words of the current language around
    // it.
    GameEvents::OnPartyShowTime.raise("1d 02:03:04");
    EXPECT_EQ(text<UIPartyRank>("Window/Bg/GameGroup"), "Gruppe " + std::to_string(user.GameGroup()));
    EXPECT_EQ(text<UIPartyRank>("Window/Bg/Counttime"), "Endet in 1d 02:03:04");
    shot("rank-german", 0.6);
    EXPECT_EQ(text<UIPartyRank>("Window/Title/Text"), "Liga");
}

}  // namespace
