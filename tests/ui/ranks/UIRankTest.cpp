/*
 * Opens the leaderboards over a small ladder of rivals and checks the order, the rows and the
 * pinned line of the player on the level, survival and party tabs. Opening a board first brings
 * the player's own entry up to date and then sorts the stored list itself, so the tests read the
 * order from the user's record and the texts from the window. The chosen tab is kept between
 * openings as long as it is still available. The remaining tests move the wall clock and the scene
 * separately to see when the countdown is refreshed and when it must stand still.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/canvas/Label.h"
#include "framework/core/MyTools.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/widgets/VeyImageState.h"
#include "game/record/Entries.h"
#include "ui/popups/PopupFixture.h"
#include "ui/ranks/UIRank.h"
#include "ui/ranks/UIRankItem.h"

namespace {

// The label carries its text key as a component, which lets the tests recognise a toast by key
// instead of by translated wording.
const char* const toastXml = R"(<Node name="Tips" component="UITips">
    <Node name="OperTips" component="Image" picture="Theme/Toast" size="900,130">
      <Node name="Text" component="Label" size="820,104"><Add component="LocalizationConfigText"/></Node>
    </Node></Node>)";

// The id that marks the player's own entry, both in the ladder and in the party league.
constexpr int player = -1;

/// The leaderboards over a player named "Marlo" at star level 12 with a best survival time of 53.43 s, on a ladder of
/// four rivals (two of them tied) where the player's own entry is a week old.
class UIRankTest : public PopupFixture {
protected:
    UIRankTest() {
        tips = &Template::parse(toastXml).instantiate(canvas);
        user.setName("Marlo");
        user.setSegmentExp(1200);
        // Survival times are in hundredths of a second, and a star level is 100 points of
        // segmentExp.
        user.setMaxSurvivalTime(5343);
        user.RankList() = {
            {.playerId = 4, .grade = 5, .survivalTime = 0},    {.playerId = player, .grade = 1, .survivalTime = 0},
            {.playerId = 2, .grade = 10, .survivalTime = 500}, {.playerId = 1, .grade = 30, .survivalTime = 0},
            {.playerId = 3, .grade = 10, .survivalTime = 700},
        };
    }

    std::string text(const std::string& path) const { return ranks.child<Label>(path).text(); }
    Node& row(int index) const { return ranks.rankItemList()[index]->node(); }
    std::string rowText(int index, const std::string& part) const { return row(index).child<Label>(part).text(); }
    bool rowPart(int index, const std::string& part) const { return row(index).child(part).active(); }
    bool rowShown(int row) const { return ranks.rankItemList()[row]->node().activeSelf(); }
    bool pinnedShows(const std::string& part) const { return shown(ranks, "Window/Bg/UserItem/" + part); }
    std::string pinned(const std::string& part) const { return text("Window/Bg/UserItem/" + part); }
    int pinnedMedal() const { return ranks.child<VeyImageState>("Window/Bg/UserItem/Medal").stateIndex(); }
    // Reads the stored list, not the row widgets: showing a board reorders that list in place.
    std::vector<int> shownOrder() const {
        std::vector<int> ids;
        for (const RankData& row : user.RankList()) ids.push_back(row.playerId);
        return ids;
    }
    bool mark(const std::string& tab) const { return shown(ranks, "Window/Bg/TypeOps/" + tab + "/OnIcon"); }
    // Gives an empty string while no toast is visible, so a key left in a hidden label is not
    // mistaken for a new message.
    std::string toast() const {
        Node& tip = tips->child("OperTips");
        return tip.activeSelf() ? tip.child<LocalizationConfigText>("Text").localizationKey : std::string();
    }

    Node* tips = nullptr;
    UIRank& ranks = window<UIRank>();
};

TEST_F(UIRankTest, TheLevelBoardRanksTheCurrentStarLevelAndPinsThePlayersPlace) {
    ranks.show();
    shot("ranks-level");
    ASSERT_EQ(ranks.curRankChoice(), UIRank::Level);
    EXPECT_EQ(ranks.rankItemList().size(), 50u);
    // The week-old entry of 1 star now holds the player's 12, above the two rivals tied at 10.
    const std::vector<int> order = shownOrder();
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], player);
    // The two rivals tied at 10 may come in either order, so only the pair is checked.
    EXPECT_THAT((std::vector<int>{order[2], order[3]}), testing::UnorderedElementsAre(2, 3));
    EXPECT_EQ(order[4], 4);
    // The refreshed values are written back into the stored entry, both the grade and the time,
    // even though this board ranks by grade alone.
    EXPECT_EQ(user.RankList()[1].grade, 12);
    EXPECT_EQ(user.RankList()[1].survivalTime, 5343);

    EXPECT_EQ(rowText(1, "Name"), "Marlo");
    EXPECT_EQ(rowText(1, "Grade/StarNum"), "12");
    EXPECT_EQ(rowText(4, "Rank"), "5");
    EXPECT_TRUE(rowPart(0, "FirstLight"));
    EXPECT_FALSE(rowPart(1, "FirstLight"));
    // The first three rows carry a medal and the fourth onwards a number, with only the very first
    // lit up.
    EXPECT_TRUE(rowPart(2, "Medal"));
    EXPECT_FALSE(rowPart(3, "Medal"));
    EXPECT_TRUE(rowPart(3, "Rank"));
    // The window keeps a fixed set of 50 rows. Those beyond the five entries must be hidden, as
    // they have nothing to show.
    for (int row = 5; row < UIRank::rowCount; ++row) EXPECT_FALSE(rowShown(row)) << row;

    EXPECT_EQ(pinned("Name"), "Marlo");
    EXPECT_EQ(pinned("Grade/StarNum"), "12");
    EXPECT_TRUE(pinnedShows("Medal"));
    EXPECT_EQ(pinnedMedal(), 1) << "second place, the silver medal";
    EXPECT_FALSE(pinnedShows("Party"));
    EXPECT_FALSE(pinnedShows("SurvivalTime"));
    // Star level 12 is silver III: badge 2, numeral 3.
    EXPECT_EQ(ranks.child<VeyImageState>("Window/Bg/UserItem/Grade").stateIndex(), 1);
    EXPECT_EQ(ranks.child<VeyImageState>("Window/Bg/UserItem/Grade/Level").stateIndex(), 2);
    EXPECT_TRUE(shown(ranks, "Window/Bg/RefreshTime"));
    EXPECT_FALSE(shown(ranks, "Window/Bg/Counttime"));
}

TEST_F(UIRankTest, TheSurvivalBoardRanksByBestTimeAndAPlayerWithoutOneShowsDashes) {
    ranks.show();
    press(ranks, "Window/Bg/TypeOps/RightBtn");
    shot("ranks-survival");
    ASSERT_EQ(ranks.curRankChoice(), UIRank::Live);
    EXPECT_TRUE(mark("RightBtn"));
    EXPECT_FALSE(mark("LeftBtn"));
    // Best times in descending order: the player's 5343, then 700 and 500. The two rivals without
    // a time follow, which is why row 3 reads as dashes.
    EXPECT_EQ(shownOrder()[0], player);
    EXPECT_EQ(shownOrder()[1], 3);
    EXPECT_EQ(shownOrder()[2], 2);
    EXPECT_EQ(rowText(0, "SurvivalTime"), "00:53:43");
    EXPECT_EQ(rowText(1, "SurvivalTime"), "00:07:00");
    EXPECT_EQ(rowText(3, "SurvivalTime"), "--");
    EXPECT_FALSE(rowPart(0, "Grade"));
    EXPECT_FALSE(rowPart(0, "Party"));
    EXPECT_EQ(pinned("SurvivalTime"), "00:53:43");
    EXPECT_EQ(pinnedMedal(), 0);
    // Outline and colour are taken together, so that the plain look of the dashes and the return
    // to the normal look can both be compared later.
    const auto look = [this](const char* path) {
        const Label& time = ranks.child<Label>(path);
        return std::pair(time.outline(), time.color());
    };
    const auto timeLook = look("Window/Bg/UserItem/SurvivalTime");
    EXPECT_GT(timeLook.first, 0) << "a time keeps the heading's outline";

    // A new week cleared the record: the player sinks among the rivals without a time, and the pin follows.
    ranks.close();
    user.setMaxSurvivalTime(0);
    ranks.show();
    ASSERT_EQ(ranks.curRankChoice(), UIRank::Live) << "the tab is kept";
    const std::vector<int> order = shownOrder();
    // Two rivals have a time, so the player can be no higher than index 2. Those without a time
    // are tied and may come in any order, hence the two branches below: index 2 still earns a
    // medal, while 3 or 4 shows the number 4 or 5.
    const auto place = static_cast<int>(std::find(order.begin(), order.end(), player) - order.begin());
    EXPECT_GE(place, 2);
    EXPECT_EQ(pinned("SurvivalTime"), "--");
    EXPECT_EQ(rowText(place, "SurvivalTime"), "--");
    // Outlined, two dashes run into one blob: "--" is drawn plain.
    EXPECT_EQ(look("Window/Bg/UserItem/SurvivalTime").first, 0);
    if (place >= UIRank::Item::medals) {
        EXPECT_EQ(pinned("Rank"), std::to_string(place + 1));
    } else {
        EXPECT_EQ(pinnedMedal(), place);
    }

    // A row that showed "--" shows the next time as any other.
    ranks.close();
    user.setMaxSurvivalTime(5343);
    ranks.show();
    EXPECT_EQ(look("Window/Bg/UserItem/SurvivalTime"), timeLook);
}

TEST_F(UIRankTest, ThePartyBoardRanksByScoreShowsTheCountdownAndFallsBackWhenTheLeagueEnds) {
    // The scores sort to 70, 55, 55, 40, 10. The player shares 55 with a rival, so only the first
    // and the last two places are certain, and the pinned medal depends on how the tie falls.
    user.setUDPartyRanks({{5, 40}, {player, 55}, {6, 70}, {7, 55}, {8, 10}});
    // 3725 s is 1 h 2 min 5 s, the countdown expected below.
    user.setPartySettlementTime(WallClock::unixSeconds() + 3725);
    ranks.show();
    press(ranks, "Window/Bg/TypeOps/MiddleBtn");
    shot("ranks-party");
    ASSERT_EQ(ranks.curRankChoice(), UIRank::Party);
    const std::vector<UDPartyRank>& league = user.uDPartyRanks();
    EXPECT_EQ(league[0].playerId, 6);
    EXPECT_EQ(league[3].playerId, 5);
    EXPECT_EQ(league[4].playerId, 8);
    EXPECT_EQ(rowText(0, "Party/StarNum"), "70");
    EXPECT_TRUE(rowShown(4));
    EXPECT_FALSE(rowShown(5));
    EXPECT_TRUE(pinnedShows("Party"));
    EXPECT_FALSE(pinnedShows("Grade"));
    EXPECT_FALSE(pinnedShows("SurvivalTime"));
    EXPECT_EQ(pinned("Party/StarNum"), "55");
    EXPECT_EQ(pinnedMedal(), league[1].playerId == player ? 1 : 2);
    EXPECT_FALSE(shown(ranks, "Window/Bg/RefreshTime"));
    EXPECT_TRUE(shown(ranks, "Window/Bg/Counttime"));
    EXPECT_EQ(text("Window/Bg/Counttime"), "Ends in 01 : 02 : 05");

    // The league ends while the window is open: the countdown stops at zero, it never runs below.
    WallClock::setUnixSeconds(WallClock::unixSeconds() + 3725 + 90);
    // The clock now stands 90 s past the settlement, and this gives the countdown time to tick
    // once more. An unclamped difference would be negative.
    Scene::runFor(1.1);
    EXPECT_EQ(UIRank::secondsToSettlement(), 0);
    EXPECT_EQ(text("Window/Bg/Counttime"), "Ends in 00 : 00 : 00");

    // The league is gone by the next opening: the kept tab falls back to the level board.
    ranks.close();
    // An empty league makes the party tab unavailable, so the remembered choice cannot be
    // restored.
    user.setUDPartyRanks({});
    ranks.show();
    EXPECT_EQ(ranks.curRankChoice(), UIRank::Level);
    EXPECT_TRUE(mark("LeftBtn"));
    EXPECT_FALSE(mark("MiddleBtn"));
    EXPECT_TRUE(shown(ranks, "Window/Bg/RefreshTime"));
}

TEST_F(UIRankTest, LockedTabsTellWhyAndKeepTheLevelBoard) {
    // 300 points are star level 3, too low for either of the other tabs. A refused press shows its
    // own toast and must leave both the board and the tab marks as they were.
    user.setSegmentExp(300);
    ranks.show();
    press(ranks, "Window/Bg/TypeOps/MiddleBtn");
    EXPECT_EQ(toast(), "ui_Prompt_32");
    EXPECT_EQ(ranks.curRankChoice(), UIRank::Level);
    press(ranks, "Window/Bg/TypeOps/RightBtn");
    EXPECT_EQ(toast(), "ui_Prompt_2");
    EXPECT_EQ(ranks.curRankChoice(), UIRank::Level);
    EXPECT_TRUE(mark("LeftBtn"));
    EXPECT_FALSE(mark("MiddleBtn"));
    EXPECT_FALSE(mark("RightBtn"));
    EXPECT_EQ(pinned("Grade/StarNum"), "3");
}

TEST_F(UIRankTest, SurvivalTimesReadAsMinutesSecondsAndHundredths) {
    // 6001 hundredths are one minute, no seconds and 1 hundredth. The minutes wrap at an hour:
    // 359999 is the last value before 360000 reads as zero again. Zero and negative values mean no
    // time and give dashes.
    const std::vector<std::pair<int, std::string>> cases{
        {5343, "00:53:43"}, {0, "--"}, {-20, "--"}, {6001, "01:00:01"}, {360000, "00:00:00"}, {359999, "59:59:99"}};
    for (const auto& [hundredths, shownText] : cases)
        EXPECT_EQ(UIRank::Item::survivalText(hundredths), shownText) << hundredths;
}

TEST_F(UIRankTest, ClosingStopsTheCountdown) {
    user.setPartySettlementTime(WallClock::unixSeconds() + 100);
    ranks.show();
    const std::string before = text("Window/Bg/Counttime");
    ranks.close();
    WallClock::setUnixSeconds(WallClock::unixSeconds() + 50);
    // Long enough for a countdown that was still running to have changed the text; it must still
    // read as it did before closing.
    Scene::runFor(2.1);
    EXPECT_EQ(text("Window/Bg/Counttime"), before);
    ranks.show();
    EXPECT_EQ(text("Window/Bg/Counttime"), "Ends in " + MyTools::showHourFenSec(UIRank::secondsToSettlement(), true));
    // The jump alone would leave 50 s, so a smaller value shows that the clock also advanced while
    // the scene ran.
    EXPECT_LT(UIRank::secondsToSettlement(), 50);
}

TEST_F(UIRankTest, ACoveredBoardStopsItsCountdownAndComesBackUpToDate) {
    user.setPartySettlementTime(WallClock::unixSeconds() + 100);
    ranks.show();
    const std::string before = text("Window/Bg/Counttime");
    // A window opened over this one that only hides it, as the show stack does.
    ranks.setIsShow(false);
    WallClock::setUnixSeconds(WallClock::unixSeconds() + 50);
    Scene::runFor(2.1);
    EXPECT_EQ(text("Window/Bg/Counttime"), before) << "nothing ticks while covered";
    // Worked out anew at each call, because the expected text changes as the clock moves on.
    const auto countdown = [] { return "Ends in " + MyTools::showHourFenSec(UIRank::secondsToSettlement(), true); };
    ranks.setIsShow(true);
    // Read without running the scene in between, so coming back must refresh the text itself
    // instead of waiting for the next tick.
    EXPECT_EQ(text("Window/Bg/Counttime"), countdown()) << "up to date at once";
    WallClock::setUnixSeconds(WallClock::unixSeconds() + 10);
    Scene::runFor(1.1);
    EXPECT_EQ(text("Window/Bg/Counttime"), countdown()) << "and ticking again";
    // 100 - 50 - 10 leaves 40 s, less the time the scene itself has run.
    EXPECT_LT(UIRank::secondsToSettlement(), 40);
}

}  // namespace
