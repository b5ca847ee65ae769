/*
 * Starts the game to its lobby for each fixture test, opens the loading screen for one match type
 * and compares its cards with the table rows, the player's data and the static GameConfig. Card 0
 * is the player's, and card i from 1 to 9 belongs to entry i - 1 of GameConfig::dCountryNames.
 * Simulated time is moved on by the tests themselves, so a reveal can be checked to the second.
 * The last two tests stand outside the fixture and check how row and segment numbers are mapped.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/GameRoot.h"
#include "app/Loading.h"
#include "app/MatchItem.h"
#include "app/StartOptions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/data/rows/DSegment.h"
#include "framework/resources/Res.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"
#include "support/TempFolder.h"

namespace {

constexpr double untilTheLobby = 3;
constexpr int cardCount = 10;

/// The game started to its lobby, with the loading screen's opponent screen at hand.
class OpponentCards : public testing::Test {
protected:
    // The profile folder is a member, so it exists before this body runs and is destroyed only
    // after the destructor's body has finished the game. The name is set once the lobby has run,
    // and the tests then look for it on the player's card.
    OpponentCards() {
        GameRoot::prepare(StartOptions{.profile = profile.path()}, StandIns::Pace::Lockstep);
        MyGlobal::setFirstGame(1);
        GameWindow::requireContext();
        GameRoot::enterFirstScene();
        Scene::runFor(untilTheLobby);
        UserData::Manage().setName("Marlo");
    }
    // GameConfig is static and outlives the fixture, so the match type and the carnival flag are
    // put back here; otherwise a survival or carnival test would leave its mode to the next one.
    ~OpponentCards() override {
        GameConfig::gameType = MatchType::Battle;
        GameConfig::isBossMode = false;
        GameRoot::finish();
    }

    /// Shows the screen for the match type set, as the way into a match does.
    void showScreen(int gameType, bool carnival = false) {
        GameConfig::gameType = gameType;
        GameConfig::isBossMode = carnival;
        loading().node().setActive(true);
        loading().showOpponents();
    }
    static Loading& loading() { return *Loading::load(); }
    static Node& card(int index) { return loading().node().child("MatchUnit/Content").childAt(index); }
    static std::string text(Node& node, const char* path) { return node.child<Label>(path).text(); }
    static bool revealed(int index) { return card(index).child("Show").activeSelf(); }
    static const Picture* face(int index) { return card(index).child<Image>("Show/Avatar/Head").picture(); }

    // Takes a picture only when the environment variable names a folder; an ordinary run goes
    // through here without writing anything.
    static void shoot(const char* file) {
        if (const char* folder = std::getenv("GULPMAW_SHOTS")) {
            Renderer::screenshot(std::filesystem::path(folder) / file);
        }
    }

    TempFolder profile;
};

TEST_F(OpponentCards, ThePlayersCardComesFirstAndTheNineRivalsFollowInTheOrderOfTheirDistinctNames) {
    showScreen(MatchType::Battle);
    // An assertion rather than an expectation, because the loop below indexes this list up to
    // entry 8.
    ASSERT_EQ(GameConfig::dCountryNames.size(), 9u);
    EXPECT_TRUE(revealed(0));
    EXPECT_EQ(text(card(0), "Show/Name"), "Marlo");
    EXPECT_EQ(text(card(0), "Show/Star/StarLvl"), std::to_string(UserData::Manage().StarLevel()));
    ASSERT_TRUE(face(0));
    EXPECT_EQ(face(0), Res::getHeadInfoIcon(UserData::Manage().curHeadInfoIcon())) << "the player wears their avatar";
    // The rivals' names are drawn apart from one another; the player's own may match one of them by chance.
    std::set<std::string> names;
    std::set<const Picture*> faces;
    for (int i = 1; i < cardCount; ++i) {
        const DCountryName& row = *GameConfig::dCountryNames[i - 1];
        MatchItem& item = card(i).get<MatchItem>();
        EXPECT_EQ(item.dCountryName, &row);
        EXPECT_EQ(text(card(i), "Show/Name"), row.Name);
        // The second value of insert is false when the name is already in the set, which is how a
        // repeated rival shows up.
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name << " is on two cards";
        // A missing face stops the test here, before a null pointer could enter the set of faces
        // and make the next rival without one look like a duplicate.
        ASSERT_TRUE(face(i)) << row.Name;
        EXPECT_EQ(face(i), Res::getHeadInfoIcon(MatchItem::rivalPortrait(row.id), true)) << row.Name;
        EXPECT_TRUE(faces.insert(face(i)).second) << row.Name << " wears another rival's face";
        const int star = item.dSegment->star;
        // A segment whose star is 0 shows 450 on the card; any other value is shown as it is.
        EXPECT_EQ(text(card(i), "Show/Star/StarLvl"), star == 0 ? "450" : std::to_string(star));
        // The rival's segment may lie above or below the player's, hence the absolute difference.
        EXPECT_LE(std::abs(item.dSegment->id - item.playerDuan), MatchItem::segmentSpread);
    }
}

TEST_F(OpponentCards, EachRivalRevealsAfterItsOwnWaitOfOneToThreeSeconds) {
    showScreen(MatchType::Party);
    std::set<int> waits;
    for (int i = 1; i < cardCount; ++i) {
        EXPECT_FALSE(revealed(i));
        EXPECT_TRUE(card(i).child("Ani").activeSelf());
        // The waits are gathered before any time has passed, while all nine rivals are still
        // hidden.
        waits.insert(card(i).get<MatchItem>().waitTime);
    }
    // A std::set is sorted, so its first element is the shortest wait and its last the longest.
    EXPECT_GE(*waits.begin(), MatchItem::shortestWait);
    EXPECT_LE(*waits.rbegin(), MatchItem::longestWait);
    for (int second = 1; second <= MatchItem::longestWait; ++second) {
        // The extra 0.05 s in the first step keeps every check just past a whole second: 1.05,
        // 2.05 and so on. A rival with a wait of 2 is thus still hidden at the first check and
        // shown at the second, without hanging on rounding at the exact moment.
        Scene::runFor(second == 1 ? 1.05 : 1.0);
        for (int i = 1; i < cardCount; ++i) {
            const MatchItem& item = card(i).get<MatchItem>();
            EXPECT_EQ(revealed(i), item.waitTime <= second) << "card " << i << " at " << second << " s";
            EXPECT_EQ(item.isTurn, item.waitTime > second);
        }
        if (second == 1) shoot("opponents-waiting.png");
    }
    shoot("opponents.png");
}

TEST_F(OpponentCards, InTheCarnivalThePlayersOwnCardWaitsAndShowsOneMoreRival) {
    showScreen(MatchType::Battle, true);
    const MatchItem& own = card(0).get<MatchItem>();
    ASSERT_TRUE(own.dCountryName);
    EXPECT_FALSE(revealed(0));
    ASSERT_EQ(GameConfig::dCountryNames.size(), 9u);
    // Rows are compared by address, so this proves that the tenth rival is a different row from
    // the nine in the list.
    for (const DCountryName* rival : GameConfig::dCountryNames) EXPECT_NE(rival, own.dCountryName);
    Scene::runFor(MatchItem::longestWait + 0.1);
    EXPECT_EQ(text(card(0), "Show/Name"), own.dCountryName->Name);
    EXPECT_EQ(face(0), Res::getHeadInfoIcon(MatchItem::rivalPortrait(own.dCountryName->id), true));
}

TEST_F(OpponentCards, TheSurvivalCardShowsTheRecordsAndNoRivalCards) {
    // The times are in seconds and appear as minutes, seconds and hundredths: 83.5 becomes
    // 01:23:50 and 7.25 becomes 00:07:25. Both values are exact in binary, so no rounding can
    // shift the last digits.
    UserData::Manage().setHistoryLiveRecord(83.5f);
    UserData::Manage().setThisweekLiveRecord(7.25f);
    showScreen(MatchType::Survival);
    EXPECT_FALSE(loading().node().child("MatchUnit").activeSelf());
    Node& live = loading().node().child("LiveUnit/LiveItem");
    EXPECT_TRUE(live.active());
    EXPECT_EQ(text(live, "Bg/Name"), "Marlo");
    EXPECT_EQ(text(live, "Bg/Best/Number"), "01:23:50");
    EXPECT_EQ(text(live, "Bg/ThisWeek/Number"), "00:07:25");
    const DSegment& segment = DataManage::row<DSegment>(UserData::Manage().SegmentLevel());
    // A segment with Romanicon 0 has no numeral, and its text node has to be switched off.
    EXPECT_EQ(live.child("Bg/LevelIcon/Text").activeSelf(), segment.Romanicon != 0);
    Scene::runFrame(1.0 / 60);
    shoot("opponents-survival.png");
}

TEST(MatchItemPortraits, EachNameRowHasAPortraitOfItsOwnAndMoreNamesGoRoundAgain) {
    // Portraits run from 1001 to 1200 and wrap in both directions: row 200 gets 1200, row 201
    // starts again at 1001, and row 0 falls back to the last one, 1200.
    const std::pair<int, int> faces[] = {{1, 1001}, {2, 1002}, {150, 1150}, {200, 1200}, {201, 1001}, {0, 1200}};
    for (const auto& [row, portrait] : faces) EXPECT_EQ(MatchItem::rivalPortrait(row), portrait) << "row " << row;
    // One full round is enough, since later rows reuse these same portraits; each of them must
    // have a real picture behind it.
    for (int row = 1; row <= MatchItem::portraitCount; ++row) {
        EXPECT_TRUE(Res::getHeadInfoIcon(MatchItem::rivalPortrait(row), true)) << "row " << row;
    }
}

TEST(MatchItemSegments, ARivalsDrawnSegmentStaysWithinTheTable) {
    constexpr int segments = 9;
    // Draws outside 1 to 9 land on the nearest end: -1 and 0 become 1, and 11 becomes 9.
    const std::pair<int, int> landings[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 5}, {8, 8}, {9, 9}, {11, 9}};
    for (const auto& [drawn, lands] : landings) {
        EXPECT_EQ(MatchItem::rivalSegment(drawn, segments), lands) << "drawn " << drawn;
    }
}

}  // namespace
