/*
 * Drives the party league's way in on a real record: a ticket is spent in the entry window, which
 * opens the party lobby, and the lobby's start button launches a match. The tests call the
 * windows' press handlers directly and then run frames, so what a launch does over time happens
 * inside the test. Results are read from three places: the player record, the node tree of the
 * windows, and the events gathered through one listener node. The event lists are not cleared
 * between launches, so later expectations include what earlier launches added.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "battle/roles/HarpoonBase.h"
#include "battle/roles/RoleBase.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/core/WallClock.h"
#include "framework/events/GameEvents.h"
#include "game/record/Entries.h"
#include "ui/party/HornItem.h"
#include "ui/party/PartyFixture.h"
#include "ui/party/ShowEquip.h"
#include "ui/party/UICompete.h"
#include "ui/party/UIHorn.h"
#include "ui/party/UIPartyExplain.h"
#include "ui/party/UIPartyShow.h"
#include "ui/popups/UIItemShow.h"
#include "ui/showcase/FishModel.h"

namespace {

using namespace testing;

class PartyEntryTest : public PartyFixture {
protected:
    // Leaves the player with two bronze tickets, one silver and no gold, so that gold is the tier
    // that can be refused. The lists the handlers write to are declared further down but are built
    // before this body runs, so capturing this is sound.
    PartyEntryTest() {
        open();
        user.setPartyBronzeTicket(2);
        user.setPartySilverTicket(1);
        user.setPartyGoldTicket(0);
        GameEvents::OnStartGame.subscribe(&listener, [this](int type) { starts.push_back(type); });
        GameEvents::OnHarpoonsStart.subscribe(&listener, [this](int step) { launchSteps.push_back(step); });
    }

    // Ordered bronze, silver, gold, the same order as the expected counts in the enrolment cases.
    std::vector<int> tickets() const {
        return {user.partyBronzeTicket(), user.partySilverTicket(), user.partyGoldTicket()};
    }
    std::string text(std::string_view path) { return window<UIPartyShow>().node().child<Label>(path).text(); }

    Node& listener = Node::create("Listener");
    std::vector<int> starts;
    std::vector<int> launchSteps;
};

// Bronze goes from 2 to 1 and silver from 1 to 0, while gold has none to give and must leave the
// counts, the enrolled tier and the lobby untouched.
TEST_F(PartyEntryTest, EnrollingSpendsOneTicketOfTheChosenTierAndNoneWithout) {
    struct Case {
        int tier;
        std::vector<int> after;
        bool enrolled;
    };
    const Case cases[] = {{1, {1, 1, 0}, true}, {2, {2, 0, 0}, true}, {3, {2, 1, 0}, false}};
    for (const Case& c : cases) {
        // The record and the lobby outlive a pass of the loop. Without this reset the second case
        // would start with the bronze ticket already spent, and a lobby left open by the first
        // would hide a failure to open it.
        user.setPartyBronzeTicket(2);
        user.setPartySilverTicket(1);
        user.setPartyGoldTicket(0);
        user.setPartyEnrollType(0);
        window<UIPartyShow>().close();
        UICompete& entry = window<UICompete>();
        entry.show();
        EXPECT_EQ(entry.curChooseType(), 1) << "it always opens on bronze";
        // Bronze needs no press of its own, because the window has just been shown to open on it.
        if (c.tier == 2) entry.OnClickSilver();
        if (c.tier == 3) entry.OnClickGold();
        entry.OnClickChoose();
        entry.OnClickChoose();  // a second press, on a window that has closed or says no again
        EXPECT_EQ(tickets(), c.after) << c.tier;
        EXPECT_EQ(user.partyEnrollType(), c.enrolled ? c.tier : 0) << c.tier;
        EXPECT_EQ(window<UIPartyShow>().IsShow(), c.enrolled) << c.tier;
        // A successful entry must leave no toast at all, so the second press may not complain
        // either. Reading the toast also puts it away, which keeps one case's message out of the
        // next.
        EXPECT_EQ(toast(), c.enrolled ? "" : "ui_Prompt_12") << c.tier;
        if (c.enrolled) {
            EXPECT_GT(user.partySettlementTime(), WallClock::unixSeconds());
        }
        // After a refusal the window is still up, so it is closed here for every case alike.
        entry.close();
    }
}

// Only a colour other than white is required for the empty tier. Going back to bronze, with its
// two tickets, proves that the colour is restored and not just set once.
TEST_F(PartyEntryTest, TheChosenTiersCountTurnsRedWithoutATicket) {
    UICompete& entry = window<UICompete>();
    entry.show();
    entry.OnClickGold();
    Label& count = entry.node().child<Label>("Window/CompeteBtn/ChooseNumber");
    EXPECT_EQ(count.text(), "0");
    EXPECT_NE(count.color(), Color::white());
    EXPECT_TRUE(entry.node().child("Window/Content/Items/3/Bubble/Select").activeSelf());
    EXPECT_FALSE(entry.node().child("Window/Content/Items/1/Bubble/Select").activeSelf());
    entry.OnClickBronze();
    EXPECT_EQ(count.text(), "2");
    EXPECT_EQ(count.color(), Color::white());
}

TEST_F(PartyEntryTest, StartLaunchesOneMatchHoweverOftenItIsPressedUntilTheNextShow) {
    Node& stage = Node::create("Stage");
    // A short swim, so that the two-second runs below outlast the whole launch.
    stage.add<ShowEquip>().moveSpeed = 0.5f;
    user.setPartyEnrollType(1);
    user.setPartySettlementTime(WallClock::unixSeconds() + 3600);
    UIPartyShow& lobby = window<UIPartyShow>();
    lobby.show();
    ASSERT_NE(ShowEquip::Instance()->curActor(), nullptr);
    // Cleared first so that finding it true afterwards proves the launch set it.
    GameConfig::isPartyHarpoonsModel = false;

    // The three presses fall at the start, 0.3 seconds into the launch, and after the match has
    // begun and the lobby has closed. Together they may raise one start.
    lobby.OnClickStart();
    runSeconds(0.3);
    lobby.OnClickStart();
    runSeconds(2);
    lobby.OnClickStart();
    EXPECT_THAT(starts, ElementsAre(3));
    EXPECT_THAT(launchSteps, ElementsAre(0, 1)) << "the fish swims off once";
    EXPECT_TRUE(GameConfig::isPartyHarpoonsModel);
    EXPECT_FALSE(lobby.IsShow());

    // Showing the lobby again is what lifts the block on further presses, so the next press adds a
    // second 3 to the same list.
    lobby.show();
    EXPECT_EQ(lobby.node().child("Bg/Top").anchoredPosition(), Vec2(0)) << "the halves come back";
    lobby.OnClickStart();
    runSeconds(2);
    EXPECT_THAT(starts, ElementsAre(3, 3));
}

// This test adds no ShowEquip, so the match start is also shown not to wait for a fish to swim
// off.
TEST_F(PartyEntryTest, NothingTheLobbyOpensOutlastsTheLaunchIntoTheMatch) {
    user.setPartyEnrollType(2);
    user.setPartySettlementTime(WallClock::unixSeconds() + 3600);
    UIPartyShow& lobby = window<UIPartyShow>();
    UIPartyExplain& table = window<UIPartyExplain>();
    UIHorn& weapons = window<UIHorn>();
    // Fetched by its name and held as a plain UIWindow, which is enough to ask whether it is
    // showing.
    UIWindow& rank = *WindowManage::Instance().getWindow("UIPartyRank");

    // Pressed during the launch, the lobby's buttons open nothing.
    lobby.show();
    // No frame runs between this press and the next three, so the block has to be in place as soon
    // as the handler returns.
    lobby.OnClickStart();
    lobby.OnClickReward();
    lobby.OnClickHorn();
    lobby.OnClickRank();
    EXPECT_FALSE(table.IsShow());
    EXPECT_FALSE(weapons.IsShow());
    EXPECT_FALSE(rank.IsShow());
    runSeconds(2);
    EXPECT_THAT(starts, ElementsAre(3));

    // Whatever was open when the launch began is gone when the match starts.
    const std::pair<void (UIPartyShow::*)(), UIWindow*> openers[] = {{&UIPartyShow::OnClickReward, &table},
                                                                     {&UIPartyShow::OnClickHorn, &weapons},
                                                                     {&UIPartyShow::OnClickRank, &rank}};
    for (const auto& [press, opened] : openers) {
        lobby.show();
        (lobby.*press)();
        // Stops the test if the window never opened, since the check after the launch would then
        // pass for nothing.
        ASSERT_TRUE(opened->IsShow());
        lobby.OnClickStart();
        runSeconds(2);
        EXPECT_FALSE(opened->IsShow()) << opened->node().name();
    }
    // One start from the blocked presses above and one from each of the three openers.
    EXPECT_THAT(starts, ElementsAre(3, 3, 3, 3));
}

TEST_F(PartyEntryTest, ThePartyLobbyTakesTheLobbysPlaceAndClosingGivesItBack) {
    // Three different events write into one list, so their order relative to each other is checked
    // as well as their values.
    std::vector<std::string> said;
    GameEvents::OnShowPartyMoney.subscribe(
        &listener, [&said](bool front, bool party) { said.push_back(fmt::format("money {} {}", front, party)); });
    GameEvents::OnOpenRoad.subscribe(&listener, [&said](bool open) { said.push_back(fmt::format("road {}", open)); });
    GameEvents::DoUIMianFade.subscribe(&listener, [&said](float to) { said.push_back(fmt::format("fade {}", to)); });
    Node& stage = Node::create("Stage");
    stage.add<ShowEquip>();
    // The main lobby's fish has to exist before the party lobby opens, because the test is about
    // which of the two fish is visible: the showcase's goes off when the stage's comes on, and
    // closing swaps them back.
    FishModel& showcase = Node::create("Showcase").add<FishModel>();
    ASSERT_NE(showcase.curActor(), nullptr);
    user.setPartyEnrollType(1);
    user.setPartySettlementTime(WallClock::unixSeconds() + 3600);
    UIPartyShow& lobby = window<UIPartyShow>();

    lobby.show();
    EXPECT_THAT(said, ElementsAre("money true true", "road false", "fade 0"));
    EXPECT_FALSE(GameConfig::isMainTipsOpen);
    EXPECT_FALSE(showcase.curActor()->node().activeSelf());
    EXPECT_TRUE(ShowEquip::Instance()->curActor()->node().activeSelf());

    said.clear();
    lobby.OnClickClose();
    EXPECT_THAT(said, ElementsAre("money true false", "road true", "fade 1"));
    EXPECT_TRUE(GameConfig::isMainTipsOpen);
    EXPECT_TRUE(showcase.curActor()->node().activeSelf());
    EXPECT_FALSE(ShowEquip::Instance()->curActor()->node().activeSelf());

    // The entry window announces its own money setting while it is up and gives the lobby's back
    // on closing, without touching the road or the fade.
    said.clear();
    UICompete& entry = window<UICompete>();
    entry.show();
    EXPECT_THAT(said, ElementsAre("money false false"));
    // Raised on the button itself and not through a handler, so the close button's wiring in the
    // template is covered too.
    entry.node().child<Button>("Window/Title/closeBtn").onClick.raise();
    EXPECT_FALSE(entry.IsShow());
    EXPECT_THAT(said, ElementsAre("money false false", "money true false"));
}

TEST_F(PartyEntryTest, TheWeaponPickedInTheWeaponWindowIsTheOneOnTheStage) {
    Node& stage = Node::create("Stage");
    stage.add<ShowEquip>();
    user.setPartyEnrollType(1);
    user.setPartySettlementTime(WallClock::unixSeconds() + 3600);
    window<UIPartyShow>().show();
    // The harpoon the stage's fish holds, by template name.
    const auto onStage = [] {
        // Joins the names of all visible harpoons, so a swap that leaves the old one on gives a
        // string such as "Harpoons_1_1Harpoons_2_1" and fails the comparison.
        std::string held;
        for (const auto& [name, harpoon] : ShowEquip::Instance()->curActor()->myHarpoonBase->loadHarpoons)
            if (harpoon && harpoon->activeSelf()) held += name;
        return held;
    };
    ASSERT_EQ(onStage(), "Harpoons_1_1");

    user.setUDHorn(2, true, 0, 0);
    UIHorn& weapons = window<UIHorn>();
    weapons.show();
    weapons.item(2)->OnClickCheck();
    EXPECT_EQ(user.curUseHarpoonsId(), 2);
    EXPECT_EQ(onStage(), "Harpoons_2_1");
    // Going back to the first weapon checks that one already shown before can return and that the
    // second is put away.
    weapons.item(1)->OnClickCheck();
    EXPECT_EQ(onStage(), "Harpoons_1_1");
}

TEST_F(PartyEntryTest, TheSeasonCountdownStopsAtZero) {
    user.setPartyEnrollType(2);
    user.setPartySettlementTime(WallClock::unixSeconds() + 2);
    UIPartyShow& lobby = window<UIPartyShow>();
    lobby.show();
    EXPECT_EQ(text("Bg/Top/Counttime"), "Ends in 00 : 00 : 02");
    // Runs about three seconds past the end, where a countdown without a floor would have gone
    // below zero.
    runSeconds(5.1);
    EXPECT_EQ(text("Bg/Top/Counttime"), "Ends in 00 : 00 : 00");
    lobby.OnClickClose();

    // Here the end lies in the past before the lobby opens, so the very first text has to be held
    // at zero, not just the ticks that follow.
    user.setPartySettlementTime(WallClock::unixSeconds() - 5000);
    lobby.show();
    EXPECT_EQ(text("Bg/Top/Counttime"), "Ends in 00 : 00 : 00") << "a season that has ended";
    runSeconds(2.1);
    EXPECT_EQ(text("Bg/Top/Counttime"), "Ends in 00 : 00 : 00");
    EXPECT_GE(lobby.surplusTime(), 0);
}

TEST_F(PartyEntryTest, TheScoreToBeatIsTheRivalsJustAboveOrNoneForTheLeader) {
    user.setPartyEnrollType(1);
    user.setPartySettlementTime(WallClock::unixSeconds() + 3600);
    user.setPartyHarpoonsScore(500);
    // The row with id -1 is the player's own. Of the rivals, 900 and 700 are above 500, and the
    // nearer one, 700, is the score to beat; the rows are not given in score order.
    user.setUDPartyRanks({{-1, 500}, {7, 900}, {8, 700}, {9, 100}});
    UIPartyShow& lobby = window<UIPartyShow>();
    lobby.show();
    EXPECT_EQ(text("Bg/Bottom/AllScore"), "Your score: 500");
    EXPECT_EQ(text("Bg/Bottom/TranscendScore"), "Score to beat: 700");
    lobby.OnClickClose();

    user.setPartyHarpoonsScore(1000);
    // With 1000 against 900 nobody is above the player, and the lobby then shows 0.
    user.setUDPartyRanks({{-1, 1000}, {7, 900}});
    lobby.show();
    EXPECT_EQ(text("Bg/Bottom/TranscendScore"), "Score to beat: 0");
}

TEST_F(PartyEntryTest, TheLobbyShowsOnlyTheTierEnteredAndBadgesAnUnplayedDay) {
    user.setPartyEnrollType(3);
    user.setPartySettlementTime(WallClock::unixSeconds() + 3600);
    user.setDailyGotoParty(false);
    UIPartyShow& lobby = window<UIPartyShow>();
    lobby.show();
    // Checks all three icons, so a tier icon left on from the template would be caught as well as
    // a missing one.
    for (int tier = 1; tier <= 3; ++tier)
        EXPECT_EQ(lobby.node().child("Bg/Top/Title/TitleIcons/" + std::to_string(tier)).activeSelf(), tier == 3);
    EXPECT_TRUE(lobby.node().child("Bg/Bottom/StartBtn/RedPoint").activeSelf());
    lobby.OnClickClose();
    user.setDailyGotoParty(true);
    lobby.show();
    EXPECT_FALSE(lobby.node().child("Bg/Bottom/StartBtn/RedPoint").activeSelf());
}

TEST_F(PartyEntryTest, FestivalItemsOfTheLastMatchArePaidOnceByTheLobby) {
    user.setPartyEnrollType(1);
    user.setPartySettlementTime(WallClock::unixSeconds() + 3600);
    // Read from the record rather than assumed, so the test holds whatever number a new player
    // starts with.
    const int before = user.getCurrentFestivalNumber();
    // Stands for four items carried out of a match. The lobby moves them to the record and zeroes
    // this counter, and the zero is what keeps the second show from paying again.
    GameConfig::thisGameFestival = 4;
    UIPartyShow& lobby = window<UIPartyShow>();
    lobby.show();
    EXPECT_EQ(GameConfig::thisGameFestival, 0);
    EXPECT_TRUE(window<UIItemShow>().IsShow());
    EXPECT_EQ(user.getCurrentFestivalNumber(), before + 4);
    lobby.OnClickClose();
    // Put away by hand so that a popup seen after the next show could only be a new one.
    window<UIItemShow>().close();
    lobby.show();
    EXPECT_FALSE(window<UIItemShow>().IsShow());
    EXPECT_EQ(user.getCurrentFestivalNumber(), before + 4);
}

}  // namespace
