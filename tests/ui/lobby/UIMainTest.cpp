/*
 * Presses buttons, raises events and changes the player's record on a lobby window built from its
 * template, then reads back what its nodes show. The fixture prepares the record and static game
 * state before it builds the window, and leaves show() to the tests so that they can set up what
 * the show reads. Scene time is stepped by hand, which lets flights, flashes and the one-second
 * tick be checked at chosen moments. Map loads land in `loaded`; other screens are read as lines
 * from screens.take() or as real windows made by a WindowManage loader.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/SortingOverride.h"
#include "engine/core/Config.h"
#include "engine/core/Device.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DRole.h"
#include "framework/data/rows/DTalent.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/league/MyPartyLogic.h"
#include "game/popups/PushManage.h"
#include "game/record/UserAdorn.h"
#include "game/rules/ItemId.h"
#include "game/rules/MatchType.h"
#include "services/AppInfo.h"
#include "services/LoopbackServer.h"
#include "support/RulesProfile.h"
#include "support/StorePage.h"
#include "ui/collection/ComposeItem.h"
#include "ui/collection/ComposeUnit.h"
#include "ui/collection/UINewFishAndNest.h"
#include "ui/lobby/Hierarchy.h"
#include "ui/lobby/UIMain.h"
#include "ui/offers/UIBuyAllPass.h"
#include "ui/pass/UIPassCheck.h"
#include "ui/tasks/UISign.h"

namespace {

using namespace testing;

/// The lobby window from its template, over a player past the tutorial.
class UIMainTest : public RulesProfile {
protected:
    UIMainTest() {
        GameWindow::requireContext();
        // The merge board inside the window reads every talent.
        std::vector<DTalent> talents(8);
        // Ids start at 1 and vector slots at 0, so talent 8 goes into slot 7.
        for (int id = 1; id <= 8; ++id) talents[id - 1].id = id;
        DataManage::Instance().cacheTable("DTalent", talents);
        load();
        GameConfig::IsHaveFestival = false;
        user.setCurremtMaxRoleId(3);
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        lobby = &Template::load("UIWindow/UIMain")->instantiate(&screen).get<UIMain>();
        // The recorder stands in for a real map load, so a press on the battle button only leaves
        // its map id in `loaded`. It captures the fixture, which is why the destructor clears it.
        LobbyFlow::loadMap = [this](int map) { loaded.push_back(map); };
    }
    ~UIMainTest() override {
        // loadMap is static and outlives the fixture; left set, it would hold a dangling `this`.
        LobbyFlow::loadMap = {};
        Scene::quit();
    }

    void press(std::string_view path) { lobby->child<Button>(path).onClick.raise(); }
    bool shown(std::string_view path) const { return lobby->child(path).active(); }

    UIMain* lobby = nullptr;
    std::vector<int> loaded;
};

TEST_F(UIMainTest, WithoutNetworkTheBattleButtonOnlyShowsTheOverlay) {
    lobby->show();
    ASSERT_FALSE(shown("NoNetwork"));
    // No event is raised here: the press itself has to read the flag and refuse the battle.
    GameConfig::IsNetworkSuccess = false;
    press("Group/DataPanel/GameMode/FightBtn");
    EXPECT_TRUE(shown("NoNetwork"));
    EXPECT_TRUE(shown("NoNetwork/Assess"));
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_TRUE(lobby->IsShow());

    GameConfig::IsNetworkSuccess = true;
    // The flag is put right before the event, so a listener that reads it already finds the
    // network back. The event alone must take the overlay down, with no press.
    GameEvents::OnNetworkChange.raise(true);
    EXPECT_FALSE(shown("NoNetwork"));
    press("Group/DataPanel/GameMode/FightBtn");
    EXPECT_THAT(loaded, ElementsAre(MapId::Ocean));
    EXPECT_FALSE(lobby->IsShow());
    EXPECT_EQ(GameConfig::gameType, MatchType::Battle);
}

TEST_F(UIMainTest, TheCountersAndTheGoldBadgeFollowTheRecord) {
    user.setOfflineRevenueTime(3600);
    lobby->show();
    EXPECT_EQ(lobby->child<Label>("TopOverhead/GemGold/GemNumber").text(), std::to_string(user.diamonds()));
    EXPECT_FALSE(shown("TopOverhead/HaveGold/RedPoint")) << "an empty board earns nothing";

    // The income is a plain static value, so it has to be in place before
    // setReceiveOffLine(false), the change after which the badge is read.
    GameConfig::allPerSecondIncome = BigInt(500);
    user.setReceiveOffLine(false);
    EXPECT_TRUE(shown("TopOverhead/HaveGold/RedPoint"));

    user.setReceiveOffLine(true);
    EXPECT_FALSE(shown("TopOverhead/HaveGold/RedPoint"));
    // The counter is read straight after the setter, with no frame run and no event raised by the
    // test.
    user.setDiamonds(480);
    EXPECT_EQ(lobby->child<Label>("TopOverhead/GemGold/GemNumber").text(), "480");
}

TEST_F(UIMainTest, TheTickRunsOnlyWhileTheLobbyIsShown) {
    lobby->show();
    Scene::runFor(10.5);
    // One tick on show and ten more in the 10.5 s make 11; the spare half second keeps the check
    // away from a tick's edge.
    EXPECT_EQ(lobby->clock().treasureBoxTimer, 11) << "the first second counts at once";
    press("Group/DataPanel/GameMode/FightBtn");
    // The press has closed the lobby, so five more seconds must add nothing and the timer stays at
    // 11.
    Scene::runFor(5);
    EXPECT_EQ(lobby->clock().treasureBoxTimer, 11);
}

TEST_F(UIMainTest, GoldFliesIntoTheCounterWhichFlashesAsTheFirstCoinLands) {
    Node& screen = *lobby->node().parent();
    // Flying icons are laid out on this canvas and parented to its FlayItem node, so both are set
    // up before the event that sends them.
    MyTools::MainCanvas = &screen.get<Canvas>();
    Node& icons = Node::create("FlayItem", &screen);
    lobby->show();
    const Node& flash = lobby->child("TopOverhead/HaveGold/GoldEff");
    // Counts active icons rather than children, because landed icons may stay under the node
    // switched off.
    const auto flying = [&icons] {
        return std::ranges::count_if(icons.children(), [](const Node* icon) { return icon->active(); });
    };

    GameEvents::OnCanvasMainFlyImage.raise(FlyKind::Gold, Vec3(0), false);
    EXPECT_EQ(flying(), 10);
    // The first coin lands between 0.85 s and 0.92 s: the flash is still off at the first time and
    // on at the second.
    Scene::runFor(0.85);
    EXPECT_FALSE(flash.activeSelf());
    Scene::runFor(0.07);
    EXPECT_TRUE(flash.activeSelf());
    Scene::runFor(1);
    EXPECT_EQ(flying(), 0);

    // Festival candy has no counter in the lobby.
    GameEvents::OnCanvasMainFlyImage.raise(FlyKind::Festival, Vec3(0), false);
    EXPECT_EQ(flying(), 0);
}

TEST_F(UIMainTest, TheCounterFlashSwellsAndDimsAtOnce) {
    Node& screen = *lobby->node().parent();
    MyTools::MainCanvas = &screen.get<Canvas>();
    Node::create("FlayItem", &screen);
    lobby->show();
    Node& flash = lobby->child("TopOverhead/GemGold/GemEff");
    GameEvents::OnCanvasMainFlyImage.raise(FlyKind::Diamonds, Vec3(0), false);
    // The flash is too short for a coarse step, so the scene goes frame by frame until it lights.
    // The limit of 120 frames, 2 s of scene time, ends the loop if it never does.
    for (int frame = 0; frame < 120 && !flash.activeSelf(); ++frame) Scene::runFrame(1.0 / 60);
    ASSERT_TRUE(flash.activeSelf());
    // One frame is about 0.017 s, roughly a fifth of the 0.08 s flash, so it should have dimmed a
    // little and grown a little, with neither change finished.
    Scene::runFrame(1.0 / 60);
    const float alpha = flash.get<Image>().color().a;
    EXPECT_LT(alpha, 1);
    EXPECT_GT(alpha, 0.7f);
    EXPECT_GT(flash.localScale().x, 1);
    EXPECT_LT(flash.localScale().x, 2);
    int frames = 0;
    // 0.08 s is 4.8 frames at 60 a second, so five more are enough. The cap of ten keeps a flash
    // that never ends from hanging the test.
    for (; flash.activeSelf() && frames < 10; ++frames) Scene::runFrame(1.0 / 60);
    EXPECT_LE(frames, 5) << "over in 0.08 s";
}

TEST_F(UIMainTest, TheMiniGameDrawerRollsOutAndBackFromItsEnd) {
    lobby->show();
    Node& drawer = lobby->child("Group/DataPanel/LeftButtonBox/MinGameBtn/AllMinGame");
    ASSERT_FALSE(drawer.activeSelf());
    press("Group/DataPanel/LeftButtonBox/MinGameBtn");
    EXPECT_TRUE(drawer.activeSelf());
    // The drawer is active at once but has no width yet, so the roll-out starts from nothing
    // instead of flashing at full size.
    EXPECT_FLOAT_EQ(drawer.localScale().x, 0);
    Scene::runFor(0.1);
    // This press comes 0.1 s into the opening. The way back starts from full width all the same,
    // not from the width reached so far.
    press("Group/DataPanel/LeftButtonBox/MinGameBtn");
    EXPECT_FLOAT_EQ(drawer.localScale().x, 1) << "backwards from its end";
    Scene::runFor(0.1);
    EXPECT_LT(drawer.localScale().x, 1);
    // The drawer has to stay active while it rolls back, or the closing movement would not be
    // seen; it goes inactive once that is over.
    EXPECT_TRUE(drawer.activeSelf());
    Scene::runFor(0.3);
    EXPECT_FALSE(drawer.activeSelf());
    press("Group/DataPanel/LeftButtonBox/MinGameBtn");
    Scene::runFor(0.3);
    EXPECT_FLOAT_EQ(drawer.localScale().x, 1);
}

TEST_F(UIMainTest, ASystemUnlockFliesItsPictureToItsButton) {
    Node& screen = *lobby->node().parent();
    MyTools::MainCanvas = &screen.get<Canvas>();
    Node& icons = Node::create("FlayItem", &screen);
    lobby->show();
    const auto flying = [&icons] {
        return std::ranges::count_if(icons.children(), [](const Node* icon) { return icon->active(); });
    };
    struct Case {
        int system;
        long icons;
    };
    // Systems 17 and 13 each send one picture, while 8 sends none and must leave the screen empty.
    for (const Case& one : {Case{17, 1}, Case{13, 1}, Case{8, 0}}) {
        GameEvents::OnSystemUnlockFlyImage.raise(one.system);
        EXPECT_EQ(flying(), one.icons) << one.system;
        // Lets the picture land before the next case; otherwise system 13 would count two icons,
        // its own and the one from 17.
        Scene::runFor(1);
    }
}

TEST_F(UIMainTest, AMovingIconRocksOnlyWhileItsBadgeShows) {
    lobby->show();
    Node& icon = lobby->child("Group/DataPanel/RightButtonBox/AdornBtn/Icon");
    // Compares the tilt 0.1 s apart. Each call therefore moves scene time on, which matters when
    // calls are combined with timed checks.
    const auto rocking = [&icon] {
        const float before = icon.localEuler().z;
        Scene::runFor(0.1);
        return icon.localEuler().z != before;
    };
    ASSERT_FALSE(lobby->child("Group/DataPanel/RightButtonBox/AdornBtn/RedPoint").activeSelf());
    EXPECT_FALSE(rocking());

    UserAdorn::Manage().setUdAdornInfo(5, true, false);  // owned, never worn
    GameEvents::OnChangeAdornUse.raise(5);
    ASSERT_TRUE(lobby->child("Group/DataPanel/RightButtonBox/AdornBtn/RedPoint").activeSelf());
    EXPECT_TRUE(rocking());

    // Wearing the item clears what the badge stood for, and the event makes the lobby look again.
    // The rocking must also end upright, since stopping it midway would leave the icon tilted.
    UserAdorn::Manage().SetAdornUse(5);
    GameEvents::OnChangeAdornUse.raise(5);
    EXPECT_FALSE(rocking());
    EXPECT_FLOAT_EQ(icon.localEuler().z, 0) << "it stands upright again";
}

TEST_F(UIMainTest, TheAtlasBadgeAndTheAvatarFollowTheirEvents) {
    std::vector<DRole> fishes(3);
    for (int id = 1; id <= 3; ++id) fishes[id - 1].id = id;
    DataManage::Instance().cacheTable("DRole", fishes);
    lobby->show();
    const std::string badge = "Group/DataPanel/AtlasBtn/RedPoint";
    ASSERT_TRUE(shown(badge)) << "the first fish was never played";
    user.setFishExp(1, 1, 10);
    EXPECT_TRUE(shown(badge)) << "nothing said so yet";
    // The badge takes its state from this event, so the record change two lines up shows only now.
    UINewFishAndNest::RefreshRedDot.raise(false);
    EXPECT_FALSE(shown(badge));

    const Image& avatar = lobby->child<Image>("Group/SetPanel/SettingBtn/Head/HeadTs/Fish");
    EXPECT_EQ(avatar.picture(), Res::getHeadInfoIcon(user.curHeadInfoIcon()));
    // Unlike the badge, the avatar follows the record's setter directly; the test raises nothing.
    user.setCurHeadInfoIcon(3);
    EXPECT_EQ(avatar.picture(), Res::getHeadInfoIcon(3));
    // Guards the check above: if icons 3 and 1 shared one picture, an avatar that had not changed
    // could still pass.
    EXPECT_NE(Res::getHeadInfoIcon(3), Res::getHeadInfoIcon(1));
}

TEST_F(UIMainTest, TheSpeedUpBadgeShowsOnShowWhileVideosAreLeftAndFollowsTheirCount) {
    const std::string badge = "Group/ComposePanel/BottomPanel/SpeedUpBtn/Tips";
    user.setIncomeUpSpeedNumber(3);
    lobby->show();
    EXPECT_TRUE(shown(badge));
    user.setIncomeUpSpeedNumber(0);
    // 1.1 s is sure to contain one of the lobby's one-second ticks, which is when a changed count
    // reaches the badge.
    Scene::runFor(1.1);
    EXPECT_FALSE(shown(badge));
    user.setIncomeUpSpeedNumber(2);
    Scene::runFor(1.1);
    EXPECT_TRUE(shown(badge));

    // A running speed-up shows its countdown instead.
    lobby->close();
    // Two videos are still left from the step before, so it is the running 60 s timer, not an
    // empty count, that hides the badge.
    user.setMainSpeedUpIncomeTimer(60);
    lobby->show();
    EXPECT_FALSE(shown(badge));
    EXPECT_TRUE(shown("Group/ComposePanel/BottomPanel/SpeedUpBtn/SpeedUpCount"));
}

TEST_F(UIMainTest, ATalentFliesInFromTheWorldPositionOfTheIconThatSentIt) {
    Node& screen = *lobby->node().parent();
    MyTools::MainCanvas = &screen.get<Canvas>();
    Node& icons = Node::create("FlayItem", &screen);
    // The sea's camera, through which a point in the sea would be seen: a window's icon is not one.
    Template::parse(R"(<Node tag="MainCamera" component="Camera" at="0,30,-20"/>)").instantiate();
    lobby->show();
    const Node& sender = lobby->child("Group/DataPanel/LeftButtonBox/MissionBtn");
    // Worked out with the same conversion a window's icon needs, from its position on the canvas.
    // Going through the sea camera created above would give another point.
    const Vec3 expected = MyTools::screenToUi(sender.position());
    ASSERT_GT(glm::length(expected), 100) << "away from the middle, where a wrong conversion would also land";
    GameEvents::OnSendMainFlyImage.raise(7, sender.position());
    ASSERT_EQ(icons.children().size(), 1u);
    // Read before a frame runs, so this is where the flight starts and not a point along it.
    const Vec3 from = icons.children().front()->localPosition();
    EXPECT_NEAR(from.x, expected.x, 1);
    EXPECT_NEAR(from.y, expected.y, 1);
}

TEST_F(UIMainTest, RecycledGoldFliesFromTheRecycleButton) {
    Node& screen = *lobby->node().parent();
    MyTools::MainCanvas = &screen.get<Canvas>();
    Node& icons = Node::create("FlayItem", &screen);
    // Set before show(), so that the board fills its first slot when the window opens; the test
    // later asserts that this slot is in use.
    user.setFishNestUseFish(1, 2, 0);
    lobby->show();
    Scene::runFrame(1.0 / 60);
    auto& board = lobby->child<ComposeUnit>("Group/ComposePanel/ComposeUnit");
    const Node& recycle = board.node().child("BottomPanel/RecoveryBtn");
    const Vec3 from = MyTools::screenToUi(recycle.position());
    ASSERT_GT(glm::length(from), 100) << "away from the middle, where a start that got lost would land";
    const auto flying = [&icons] {
        std::vector<const Node*> found;
        for (const Node* icon : icons.children())
            if (icon->active()) found.push_back(icon);
        return found;
    };
    // With nothing in the air beforehand, the ten icons counted later can only come from the
    // recycling.
    ASSERT_THAT(flying(), IsEmpty());
    ASSERT_TRUE(board.slots().at(0)->isUseing);

    // A drag in two calls: pick up at the slot's screen point, let go at the recycle button's. The
    // board works in screen points, hence the conversion of both nodes.
    board.FindClickJudgeBase(Canvas::localToScreen(board.slots().at(0)->node()));
    board.DoPointerUp(Canvas::localToScreen(recycle));
    EXPECT_FALSE(board.slots().at(0)->isUseing) << "the fish went";
    ASSERT_EQ(flying().size(), 10u);
    // No frame has run since the drop, so all ten icons must still be at their start, within one
    // unit of the recycle button.
    for (const Node* icon : flying()) {
        EXPECT_NEAR(icon->localPosition().x, from.x, 1);
        EXPECT_NEAR(icon->localPosition().y, from.y, 1);
    }
}

TEST_F(UIMainTest, OnlyTheFirstShowOfARunClearsTheLastMatchsRoles) {
    // take() also empties the record, so each call counts only what came since the last one; that
    // is why the second show can be expected to give 0.
    const auto cleared = [this] { return std::ranges::count(screens.take(), std::string("clear match")); };
    lobby->show();
    EXPECT_EQ(cleared(), 1);
    lobby->close();
    lobby->show();
    EXPECT_EQ(cleared(), 0) << "a later show comes back from a match";
}

TEST_F(UIMainTest, APartyMatchsCandyIsPaidWhenThePartyLobbyDoesNotReopenAndTheNextMatchCannotClearIt) {
    lobby->show();
    lobby->close();
    // Below the second fish the tutorial still leads: the show after the match opens no party lobby.
    user.setCurremtMaxRoleId(1);
    GameConfig::gameType = MatchType::Party;
    GameConfig::thisGameFestival = 6;
    // 10 candies in the record and 6 from the match make 16. The match's own count must drop to 0,
    // or a later show would pay it again.
    user.setCurrentFestivalNumber(10);
    lobby->show();
    EXPECT_EQ(user.getCurrentFestivalNumber(), 16);
    EXPECT_EQ(GameConfig::thisGameFestival, 0);

    lobby->close();
    GameConfig::gameType = MatchType::Battle;
    // These 4 candies stay out of the sum: the total is still 16 after a battle, where adding them
    // here would pay them twice.
    GameConfig::thisGameFestival = 4;
    lobby->show();
    EXPECT_EQ(user.getCurrentFestivalNumber(), 16) << "a battle's candy comes in its loot list";
}

TEST_F(UIMainTest, APartyLeagueThatEndedWhileTheGameRanIsSettledAndClaimedAtThePartyButton) {
    useTimeZone("UTC");
    user.setSegmentExp(1500);
    // The enrolment and the score have to exist before the lobby opens, so that a league is
    // running when the clock is moved past its end.
    MyPartyLogic::savePartyEnrollInformation(LeagueType::Silver);
    MyPartyLogic::RefreshPartyRank();
    user.setPartyHarpoonsScore(1'000'000);
    MyPartyLogic::RefreshMyPartyRank();
    lobby->show();
    // Drops the lines recorded so far, so the reward found below must come from the press on the
    // party button.
    screens.take();

    // One second past the settlement time is enough for the league to count as over while the
    // lobby stays open.
    WallClock::setUnixSeconds(user.partySettlementTime() + 1);
    press("Group/DataPanel/GameMode/PartyBtn");
    EXPECT_THAT(screens.take(), Contains(HasSubstr("items 16x3 2x50")));
    // Both the enrolment and the stored reward are back at 0, so a single press has settled the
    // league and handed the reward out, with nothing left to claim twice.
    EXPECT_EQ(user.partyEnrollType(), 0);
    EXPECT_EQ(user.uDPartyReward().ticketType, 0);
}

TEST_F(UIMainTest, TheCurrencyBarSwapsInPartyCoinsAndTakesNoTouchesUnderAWindow) {
    lobby->show();
    Node& bar = lobby->child("TopOverhead");
    // Joins the names of the visible counters in a fixed order, so one comparison covers both what
    // is shown and what is hidden.
    const auto shownCounters = [&bar] {
        std::string on;
        for (const char* counter : {"HaveGold", "GemGold", "PartyGold"})
            if (bar.child(counter).activeSelf()) on += std::string(on.empty() ? "" : " ") + counter;
        return on;
    };
    EXPECT_EQ(shownCounters(), "HaveGold GemGold");
    user.setPartyMoney(37);
    // Party coins take the place of gold while gems stay, and the bar moves to the default sorting
    // order; the opposite event restores the counters and the low order.
    GameEvents::OnShowPartyMoney.raise(true, true);
    EXPECT_EQ(shownCounters(), "GemGold PartyGold");
    EXPECT_EQ(bar.child<Label>("PartyGold/GoldNumber").text(), "37");
    EXPECT_EQ(bar.get<SortingOverride>().order(), Hierarchy::defaultOrder);
    GameEvents::OnShowPartyMoney.raise(false, false);
    EXPECT_EQ(shownCounters(), "HaveGold GemGold");
    EXPECT_EQ(bar.get<SortingOverride>().order(), Hierarchy::lowOrder);

    GameEvents::OnOpenRoad.raise(false);
    EXPECT_FALSE(bar.get<Group>().interactable());
    EXPECT_FALSE(GameConfig::isShowUIEffect);
    GameEvents::OnOpenRoad.raise(true);
    EXPECT_TRUE(bar.get<Group>().interactable());
    EXPECT_TRUE(GameConfig::isShowUIEffect);

    // Party coins are up when the skin window hides the bar. Closing it brings back the lobby's
    // own gold and gems, not the set that was showing before.
    GameEvents::OnShowPartyMoney.raise(true, true);
    GameEvents::OnOpenSkinUI.raise(false);
    EXPECT_EQ(shownCounters(), "");
    GameEvents::OnOpenSkinUI.raise(true);
    EXPECT_EQ(shownCounters(), "HaveGold GemGold");
}

TEST_F(UIMainTest, BackFromAPartyMatchTheLobbyFadesInUnlessThePartyLobbyReopens) {
    Node& windows = Node::create("Windows", lobby->node().parent());
    // Gives WindowManage a way to build windows from their templates, so the party lobby here is a
    // real window whose visibility can be asked for.
    WindowManage::Instance().setWindowLoader([&windows](const std::string& name) {
        Node& window = Template::require("UIWindow/" + name).instantiate(&windows);
        window.setName(name);
        return &window.get<UIWindow>();
    });
    UIWindow& partyLobby = *WindowManage::Instance().getWindow("UIPartyShow");
    user.setPartyEnrollType(1);
    struct Case {
        const char* show;
        int fish;
        bool partyLobby;
    };
    // The run's first show queues the sign-in first; a later one with a single fish queues nothing.
    const Case cases[] = {{"sign-in first", 4, false}, {"plain", 4, true}, {"one fish", 1, false}};
    // The cases share one lobby and their order counts: the first must be the run's first show, as
    // only that one queues the sign-in.
    for (const Case& c : cases) {
        user.setCurremtMaxRoleId(c.fish);
        GameConfig::gameType = MatchType::Party;
        partyLobby.close();
        lobby->close();
        GameConfig::isMainTipsOpen = false;
        // Starts each case from a faded-out lobby with the tips flag off. An opacity of 1 and a
        // set flag afterwards can then only come from the show itself.
        GameEvents::DoUIMianFade.raise(0);
        lobby->show();
        EXPECT_EQ(partyLobby.IsShow(), c.partyLobby) << c.show;
        // When the party lobby covers the screen the lobby stays at opacity 0 and the tips stay
        // closed; otherwise it has faded back in and both are 1 and true.
        EXPECT_EQ(lobby->child<Group>("Group").opacity(), c.partyLobby ? 0 : 1) << c.show;
        EXPECT_EQ(GameConfig::isMainTipsOpen, !c.partyLobby) << c.show;
    }
}

TEST_F(UIMainTest, TheCountersAndTheAvatarWearTheColoursOfTheBetterFramesAndKeepTheirSize) {
    lobby->show();
    struct Case {
        int frame;
        const char* counter;
        const char* ring;
    };
    // Frames 2 and 3 have colours of their own, 1 and 7 use the plain pictures. Frame 1 comes
    // after 3, so it also proves that a better frame's colours are taken off again.
    for (const Case& one : {Case{2, "Theme/PillBlue", "Theme/RoundBlue"}, Case{3, "Theme/PillGold", "Theme/RoundGold"},
                            Case{1, "Theme/Pill", "Theme/RoundPurple"}, Case{7, "Theme/Pill", "Theme/RoundPurple"}}) {
        GameEvents::OnHeadFrameChange.raise(one.frame);
        for (const char* counter : {"HaveGold", "GemGold", "PartyGold"}) {
            const Node& pill = lobby->child(std::string("TopOverhead/") + counter);
            EXPECT_EQ(pill.get<Image>().picture(), Picture::load(one.counter)) << one.frame << counter;
            EXPECT_GT(pill.size().x, 300) << "kept its width";
        }
        EXPECT_EQ(lobby->child<Image>("Group/SetPanel/SettingBtn/Head/Kuang").picture(), Picture::load(one.ring))
            << one.frame;
    }
}

TEST_F(UIMainTest, TheIdleLobbyOffersOneStillLockedPassTrackOnceARun) {
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    user.setIsOpenPassCheckGuide(true);
    user.setCurPassCheckSeason(2);
    for (int track = 1; track <= 3; ++track) user.setIsUnlcokPayContent(false, track);  // makes the tracks
    lobby->show();
    // The player closes what the first show queued: the offer waits for a bare lobby.
    for (int closed = 0; closed < 10 && !PushManage::Instance()->GetPushCount(); ++closed) {
        // Each round waits for a tick and then reports one queued window as closed, until
        // GetPushCount() turns true or ten rounds have passed.
        Scene::runFor(1.1);
        GameEvents::OnPushRun.raise();
    }
    ASSERT_TRUE(PushManage::Instance()->GetPushCount());
    // Keeps only the pass offers but empties the whole record, so a call whose result is ignored
    // serves to clear it.
    const auto offers = [this] {
        std::vector<std::string> lines;
        for (std::string& line : screens.take())
            if (line.starts_with("pass offer")) lines.push_back(line);
        return lines;
    };
    struct Case {
        const char* name;
        std::vector<int> unlocked;
        std::vector<std::string> offered;
    };
    const std::vector<Case> cases{
        {"none bought: the offer of all tracks instead", {}, {}},
        {"one left", {1, 3}, {"pass offer 2 2"}},
        {"all bought", {1, 2, 3}, {}},
    };
    for (const Case& one : cases) {
        for (int track = 1; track <= 3; ++track)
            user.setIsUnlcokPayContent(std::ranges::count(one.unlocked, track) > 0, track);
        // This flag marks the run's offer as made. Clearing it lets each case begin like a new
        // run.
        GameConfig::pushPassCheckBuy = false;
        offers();
        Scene::runFor(1.1);
        EXPECT_EQ(offers(), one.offered) << one.name;
        // The flag is set in all three cases, even where no single track was offered, and the next
        // 2.1 s, at least two ticks, must then bring no offer.
        EXPECT_TRUE(GameConfig::pushPassCheckBuy) << one.name;
        Scene::runFor(2.1);
        EXPECT_THAT(offers(), IsEmpty()) << one.name << ": once a run";
    }
}

TEST_F(UIMainTest, TheSignInAndPassBadgesFollowTheirWindowsAsTheyClose) {
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    user.setIsOpenPassCheckGuide(true);
    user.setIsUnlcokPayContent(true, user.currentUsePassCheckId());  // makes the track, its premium side owned
    user.setLevelToPasscheck(1);
    lobby->show();
    const std::string sign = "Group/DataPanel/LeftButtonBox/SignBtn";
    const std::string pass = "Group/DataPanel/PassCheck/RedPoint";
    Node& signIcon = lobby->child(sign + "/Sign_1");
    const auto rocking = [&signIcon] {
        const float before = signIcon.localEuler().z;
        Scene::runFor(0.1);
        return signIcon.localEuler().z != before;
    };
    ASSERT_TRUE(lobby->child(sign + "/RedPoint").activeSelf()) << "today's sign-in waits";
    ASSERT_TRUE(rocking());
    ASSERT_TRUE(lobby->child(pass).activeSelf()) << "level 1 waits to be claimed";

    // Both sides of today's sign-in taken: the window closes saying nothing is left.
    UISign::RefreshRedDot.raise(false);
    EXPECT_FALSE(lobby->child(sign + "/RedPoint").activeSelf());
    EXPECT_FALSE(rocking());
    UISign::RefreshRedDot.raise(true);
    EXPECT_TRUE(lobby->child(sign + "/RedPoint").activeSelf());

    // Claims change no level; the badge looks again when the pass window closes.
    user.setIsOverToPasscheck(0, true);
    user.setIsOverToPasscheck(0, false);
    // With both sides claimed the badge still shows, which proves that it is the window's event
    // below, not the claims, that makes it look again.
    ASSERT_TRUE(lobby->child(pass).activeSelf());
    UIPassCheck::RefreshRedDot.raise(false);
    EXPECT_FALSE(lobby->child(pass).activeSelf());
}

TEST_F(UIMainTest, TheIdleLobbyOffersAllTracksInTheSeasonsDressAndClosingItLeadsBackToTheLobby) {
    Node& windows = Node::create("Windows", lobby->node().parent());
    std::vector<std::string> made;
    WindowManage::Instance().setWindowLoader([&windows, &made](const std::string& name) {
        // Notes each window name as it is first built, so the end of the test can tell that the
        // battle-pass window was not even made.
        made.push_back(name);
        Node& window = Template::require("UIWindow/" + name).instantiate(&windows);
        window.setName(name);
        return &window.get<UIWindow>();
    });
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    user.setIsOpenPassCheckGuide(true);
    constexpr int season = 3;
    user.setCurPassCheckSeason(season);
    for (int track = 1; track <= 3; ++track) user.setIsUnlcokPayContent(false, track);
    lobby->show();
    for (int closed = 0; closed < 10 && !PushManage::Instance()->GetPushCount(); ++closed) {
        Scene::runFor(1.1);
        GameEvents::OnPushRun.raise();
    }
    ASSERT_TRUE(PushManage::Instance()->GetPushCount());
    // Whatever the queue opened has been answered; only the offer may cover the lobby now.
    GameEvents::OnOpenRoad.raise(true);
    GameConfig::pushPassCheckBuy = false;
    Scene::runFor(1.1);

    auto* offer = WindowManage::Instance().getWindow<UIBuyAllPass>();
    ASSERT_TRUE(offer->IsShow());
    // One background per season exists in the window, and only bg3 may be active for season 3.
    for (int s = 1; s <= DPassCheck::Seasons; ++s)
        EXPECT_EQ(offer->node().child("Window/bg" + std::to_string(s)).activeSelf(), s == season) << s;
    // State indexes count from 0 and seasons from 1, so season 3 wants picture 2.
    EXPECT_EQ(offer->node().child<VeyImageState>("Window/costCardImage").stateIndex(), season - 1);
    EXPECT_TRUE(offer->isOnShopOpen);
    EXPECT_FALSE(GameConfig::isShowUIEffect) << "it covers the lobby";

    offer->child<Button>("Window/closeBtn").onClick.raise();
    EXPECT_FALSE(offer->IsShow());
    // Opening the offer switched the lobby's effects off, so closing it has to switch them on
    // again or the lobby would stay as if covered.
    EXPECT_TRUE(GameConfig::isShowUIEffect);
    EXPECT_THAT(made, Not(Contains("UIPassCheck"))) << "the battle-pass window stays shut";
}

TEST_F(UIMainTest, TheSideColumnsTakeTheRoomOfAPhoneTwiceAsTallAsWideAndThePlainSizeElsewhere) {
    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    // 2340 / 1080 is about 2.17, past twice as tall as wide, so the columns grow to 1.12. The
    // others, about 1.78 and 1.33, keep size 1.
    for (const Case& one : {Case{{1080, 2340}, 1.12f}, Case{{1080, 1920}, 1}, Case{{768, 1024}, 1}}) {
        // Set before the canvas and the window are made, because the scale is read right after
        // instantiation without a show. The fixture's own lobby was built earlier and cannot serve
        // here.
        Device::current().screenSize = one.screen;
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        const Node& made = Template::load("UIWindow/UIMain")->instantiate(&screen);
        for (const char* column : {"LeftButtonBox", "RightButtonBox"}) {
            EXPECT_FLOAT_EQ(made.child(std::string("Group/DataPanel/") + column).localScale().x, one.scale)
                << one.screen.x << "x" << one.screen.y << " " << column;
        }
    }
}

// A badge shows at its picture's own size, and the winged ones of the upper leagues reach up to the counters.
TEST_F(UIMainTest, TheIncomeRateStaysUnderItsCounterAndClearOfEveryRankBadge) {
    for (const glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{768, 1024}}) {
        Device::current().screenSize = size;
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        const Node& made = Template::load("UIWindow/UIMain")->instantiate(&screen);
        const Node& rate = made.child("TopOverhead/HaveGold/GoldIncome");
        const Rect counter = Canvas::worldBounds(made.child("TopOverhead/HaveGold"));
        const Rect rateBox = Canvas::worldBounds(rate);
        EXPECT_GT(rateBox.center().x, counter.min.x) << size.x << "x" << size.y;
        EXPECT_LT(rateBox.center().x, counter.max.x) << size.x << "x" << size.y;
        // Heights grow upwards, so the top edge of the income rate has to lie under the bottom
        // edge of the counter. The 1e-4 allows for float rounding when the two touch.
        EXPECT_LT(rateBox.max.y, counter.min.y + 1e-4f) << "below the counter at " << size.x << "x" << size.y;

        auto& badge = made.child<VeyImageState>("Group/DataPanel/HaveRank/LevelIcon");
        // Makes sure that the loop has badges to go through; with an empty list it would pass
        // without testing anything.
        ASSERT_GE(badge.sprites.size(), 9u);
        for (int state = 0; state < static_cast<int>(badge.sprites.size()); ++state) {
            badge.setStateIndex(state);
            const Rect badgeBox = Canvas::worldBounds(badge.node());
            // A badge without width would overlap nothing, and the next check would pass for the
            // wrong reason.
            EXPECT_GT(badgeBox.size().x, 0);
            EXPECT_TRUE(rateBox.intersection(badgeBox).empty())
                << "badge " << state + 1 << " at " << size.x << "x" << size.y;
        }
    }
}

TEST_F(UIMainTest, TheFirstShowAsksTheStoreForTheLatestVersionAndANewerOneBadgesTheSettings) {
    // One local server plays two stores, told apart by the first part of the path: one page names
    // version 99.0.0, the other the running version.
    LoopbackServer store([](httplib::Server& server) {
        server.Get("/newer/store/apps/details", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(storePage("99.0.0"), "text/html");
        });
        server.Get("/same/store/apps/details", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(storePage(AppInfo::version()), "text/html");
        });
    });
    struct Case {
        const char* name;
        std::string host;
        int status;
        bool badge;
    };
    const std::vector<Case> cases{
        {"no store", "", 0, false},
        {"newer", store.url("/newer"), 1, true},
        {"the same", store.url("/same"), 2, false},
    };
    Node& screen = *lobby->node().parent();
    for (const Case& one : cases) {
        // The host has to be in the configuration before the lobby's first show, which is when the
        // question is sent. An empty host means that there is no store to ask.
        Config::overlayText(R"({"store":{"host":")" + one.host + R"("}})");
        // -1 stands for no answer yet; the wait below ends as soon as the status is 0 or more.
        GameConfig::setUpdateStatus(-1);
        // A newly built lobby asks again, which gives each case its own first show. The frame in
        // between lets the old window go before the new one takes its place.
        lobby->node().destroy();
        Scene::runFrame(1.0 / 60);
        lobby = &Template::load("UIWindow/UIMain")->instantiate(&screen).get<UIMain>();
        lobby->show();
        // The answer comes over a real socket, so wait by the wall clock: a busy machine can take a while.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Frames go on during the wait so that the lobby can take in the answer. The deadline
        // turns a missing answer into a failed status check instead of an endless loop.
        while (GameConfig::UpdateStatus() < 0 && std::chrono::steady_clock::now() < deadline) {
            Scene::runFrame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(GameConfig::UpdateStatus(), one.status) << one.name;
        EXPECT_EQ(shown("Group/SetPanel/SettingBtn/Red/RedPoint"), one.badge) << one.name;

        // Only the first show of a run asks.
        GameConfig::setUpdateStatus(-1);
        lobby->close();
        lobby->show();
        // Gives a second question half a second to be answered; a status still at -1 shows that
        // none came back.
        Scene::runFor(0.5);
        EXPECT_EQ(GameConfig::UpdateStatus(), -1) << one.name;
    }
}

}  // namespace
