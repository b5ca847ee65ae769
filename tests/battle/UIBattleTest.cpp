/*
 * Plays matches on the shipped battle screen in simulated time, from the show through countdown,
 * clock and pauses to the whistle and its result, in battle, carnival, party and survival modes.
 * The mode flags in GameConfig are global, so a test sets them before it shows the screen. An
 * ending is claimed through RoleManage::decideEnding, and the claim lets one result open, which
 * RecordingScreens reports as a line of text. Tests that play several matches close one with
 * onGameOver or the OnGameOver event before they show the next.
 */
#include "battle/UIBattle.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <cstdlib>
#include <filesystem>

#include "battle/roles/EnemyBase.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DLive.h"
#include "framework/events/GameEvents.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "support/RecordProfile.h"
#include "support/RecordingScreens.h"
#include "support/ShippedTexts.h"

namespace {

using namespace testing;

// Short against the whole seconds of the clock, so a loop that waits for a reading stops within a
// frame of the tick.
constexpr double frame = 1.0 / 30;

/// The shipped battle screen over a match with the player's fish and no bots, so a time-over goes to the settlement.
class UIBattleTest : public RecordProfile {
protected:
    // The canvas and battle members exist before this body runs, so battle can own the
    // subscriptions made here. The body leaves the screen unshown, since a test may still have to
    // change the mode or the user's match count.
    UIBattleTest() {
        GameWindow::requireContext();
        DataManage::Instance().loadShippedTables();
        user.Init();
        user.setPlayGameNumber(5);
        // A fixed seed makes the random choices in a match repeat from run to run.
        Random::seed(7);
        GameConfig::gameType = MatchType::Battle;
        GameConfig::isBossMode = false;
        GameConfig::isPartyHarpoonsModel = false;
        PlayerBase& player = Node::create("Player").add<PlayerBase>();
        player.isPlayer = true;
        player.InitControl(nullptr);
        RoleManage::Instance()->MyControlPlayer = &player;
        RoleManage::Instance()->AllAiRoles.clear();
        UIBattle::loadMap = [this](int mapId) { loads.push_back(mapId); };
        GameEvents::OnGameOver.subscribe(&battle, [this] { ++gameOvers; });
        // Takes the picture and the flag inside the start event itself. Read a frame later, they
        // could no longer prove that the match starts on the go picture with play already allowed.
        GameEvents::OnGameFormalStart.subscribe(&battle, [this] {
            startedAtPicture = battle.countdownStepShown();
            startedOngoing = GameConfig::GameOngoing;
        });
    }
    // Both hooks are static. The loadMap lambda holds this fixture and some liveRunLogic lambdas
    // hold a test's locals, so a call after the test would reach dead objects.
    ~UIBattleTest() override {
        UIBattle::loadMap = nullptr;
        UIBattle::liveRunLogic = nullptr;
    }

    // Passes the countdown and drops the screens opened so far, so that the next take reports what
    // came afterwards. Flags for carnival or harpoons are the caller's to set first.
    void showAndCountDown(int type = MatchType::Battle) {
        GameConfig::gameType = type;
        battle.Show(type);
        Scene::runFor(4.5);
        screens.take();
    }
    // Returns on the frame in which the clock reads 0. The result opens a little later, so callers
    // run more time before they look for it, and one test uses the gap to claim the ending first.
    void runToWhistle() {
        while (battle.clock().countTimer() > 0) Scene::runFrame(frame);
    }
    static void shot(const char* name) {
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("battle-") + name + ".png"));
    }
    std::string survivalText() const { return battle.node().child<Label>("LiveScene/LiveTime/Icon/TimeNumber").text(); }
    bool backShown() const { return battle.node().child("BackBtn").active(); }

    Node& canvas = Template::parse(R"(<Node name="Canvas" component="Canvas"/>)").instantiate();
    UIBattle& battle = Template::require("UIWindow/UIBattle").instantiate(&canvas).get<UIBattle>();
    RecordingScreens screens;
    // Map ids asked for through loadMap. A forfeit asks for 0, the lobby.
    std::vector<int> loads;
    int gameOvers = 0;
    // Starts outside the values seen from countdownStepShown, which gives -1 with no picture and 0
    // to 3 for the pictures, so -2 means that the start event has not come.
    int startedAtPicture = -2;
    bool startedOngoing = false;
};

TEST_F(UIBattleTest, TheCountdownShowsThreeTwoOneGoAndStartsTheMatchOnGo) {
    battle.Show(MatchType::Battle);
    std::vector<int> pictures;
    // Five seconds of frames. A picture is noted when it differs from the last one, so the list
    // holds their order and not how long each stayed.
    for (int step = 0; step < 5 * 30; ++step) {
        if (pictures.empty() || pictures.back() != battle.countdownStepShown())
            pictures.push_back(battle.countdownStepShown());
        // While picture 0, 1 or 2 is up, the match must not run and Back must stay hidden. Picture
        // 3 is the one on which play begins, and -1 follows it.
        if (pictures.back() != 3 && pictures.back() != -1) {
            EXPECT_FALSE(GameConfig::GameOngoing);
            EXPECT_FALSE(backShown());
        }
        Scene::runFrame(frame);
    }
    EXPECT_THAT(pictures, ElementsAre(0, 1, 2, 3, -1));
    EXPECT_EQ(startedAtPicture, 3);
    EXPECT_TRUE(startedOngoing);
    EXPECT_TRUE(backShown());
    // Two seconds after the start, on the phase of the show.
    EXPECT_THAT(battle.clock().countTimer(), AllOf(Lt(MatchClock::matchSeconds), Ge(MatchClock::matchSeconds - 2)));
}

TEST_F(UIBattleTest, OnlyAPartyHarpoonMatchLetsASecondFingerIn) {
    for (const bool harpoons : {false, true}) {
        Input::setMultiTouch(false);  // as the lobby leaves it
        GameConfig::isPartyHarpoonsModel = harpoons;
        showAndCountDown(harpoons ? MatchType::Party : MatchType::Battle);
        // Multi-touch was switched off at the top of the pass, so a value left over from the other
        // match cannot satisfy this.
        EXPECT_EQ(Input::multiTouch(), harpoons);
        battle.onGameOver();
    }
}

TEST_F(UIBattleTest, TheFirstMatchFadesInFromBlackThenWaitsForTheTutorialToCountDown) {
    // No matches played marks the user as new, which brings the fade and the tutorial in place of
    // an immediate countdown.
    user.setPlayGameNumber(0);
    battle.Show(MatchType::Battle);
    const Node& intro = battle.node().child("SceneToMain");
    const auto& floor = intro.child<Image>("Image");
    EXPECT_TRUE(intro.activeSelf());
    EXPECT_FLOAT_EQ(floor.opacity(), 1);
    EXPECT_FALSE(battle.node().child("Tips").activeSelf()) << "no finger hint in the first match";
    // Looks twice at the fade: after 1 s some black is still left, and after 1.6 s the intro node
    // is gone.
    Scene::runFor(1);
    EXPECT_GT(floor.opacity(), 0);
    EXPECT_EQ(battle.countdownStepShown(), -1);
    Scene::runFor(0.6);
    EXPECT_FALSE(intro.activeSelf());
    EXPECT_THAT(screens.take(), Contains(StartsWith("guide")));
    Scene::runFor(2);
    EXPECT_EQ(battle.countdownStepShown(), -1) << "the tutorial holds the countdown";
    GameEvents::OnGuideOverStartGame.raise();
    // The repeated event must do no harm: the countdown still stands at its first picture and
    // still ends in a running match.
    GameEvents::OnGuideOverStartGame.raise();
    EXPECT_EQ(battle.countdownStepShown(), 0);
    EXPECT_TRUE(battle.node().child("Tips").activeSelf());
    Scene::runFor(4.5);
    EXPECT_TRUE(GameConfig::GameOngoing);
    EXPECT_EQ(battle.countdownStepShown(), -1);
}

TEST_F(UIBattleTest, TheWhistleStopsTheMatchAtOnceSoBackCannotEndItTwice) {
    showAndCountDown();
    while (battle.clock().countTimer() > 0) Scene::runFrame(frame);
    EXPECT_FALSE(GameConfig::GameOngoing);
    // Pressed in the gap between whistle and result. The match already counts as stopped, so there
    // is nothing to forfeit: no game over is raised and no map is asked for.
    battle.btnCallBack_back();
    EXPECT_EQ(gameOvers, 0);
    EXPECT_THAT(loads, IsEmpty());
    // Runs well past the opening of the result, so that a second settlement would turn up and
    // break the count of one.
    Scene::runFor(3);
    EXPECT_THAT(screens.take(), Contains(StartsWith("settlement 1 ")).Times(1));
    EXPECT_FALSE(battle.IsShow());
}

TEST_F(UIBattleTest, BackInARunningMatchForfeitsItToTheLobbyWithoutASettlement) {
    showAndCountDown();
    battle.btnCallBack_back();
    EXPECT_EQ(gameOvers, 1);
    EXPECT_THAT(loads, ElementsAre(0));
    EXPECT_FALSE(battle.IsShow());
    // Gives a settlement that was still on its way time to appear, since checking at once could
    // miss it.
    Scene::runFor(3);
    EXPECT_THAT(screens.take(), Not(Contains(StartsWith("settlement"))));
    battle.btnCallBack_back();
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(UIBattleTest, ASurvivalRunCountsItsOwnTimeAndStepsTheSpawnerEverySecondDownTheRows) {
    std::vector<std::pair<float, int>> steps;
    // Takes the spawner's place and notes each step as the run's time in seconds and the row it
    // was given.
    UIBattle::liveRunLogic = [&steps](float time, int row) {
        steps.emplace_back(time, row);
        return true;
    };
    GameConfig::gameType = MatchType::Survival;
    battle.Show(MatchType::Survival);
    EXPECT_EQ(survivalText(), "00:00:00");
    EXPECT_TRUE(battle.node().child("LiveScene").active());
    EXPECT_FALSE(battle.node().child("FightScene").active());
    EXPECT_FALSE(battle.node().child("Hud/BattleHud/Ranking").active()) << "a run has no ranking";
    Scene::runFor(3);
    EXPECT_EQ(battle.liveCountTime(), 0) << "the countdown passes no survival time";
    EXPECT_EQ(UserData::Manage().playGameNumber(), 5) << "a run is no battle";
    // The countdown has used up the first 3 s, so about 3.5 s of the run, or 350 hundredths,
    // should have passed. One hundredth either way is allowed.
    Scene::runFor(3.505);
    // Hundredths, one a tick, caught up within each frame.
    EXPECT_THAT(battle.liveCountTime(), AllOf(Ge(349), Le(351)));
    EXPECT_FLOAT_EQ(GameConfig::liveThisGameTime, battle.liveCountTime() / 100.f);
    // The text is built from the counter because the tolerance shifts its last digits: 349 reads
    // 00:03:49 and 351 reads 00:03:51.
    EXPECT_EQ(survivalText(), fmt::format("00:03:{:02d}", battle.liveCountTime() % 100));
    EXPECT_THAT(steps, ElementsAre(Pair(FloatEq(1), 1), Pair(FloatEq(2), 2), Pair(FloatEq(3), 3)));
    shot("survival-clock");
    // The last row, once reached, keeps answering.
    const int rows = DataManage::count<DLive>();
    while (static_cast<int>(steps.size()) < rows + 1) Scene::runFrame(frame);
    // Steps are stored from index 0, so index rows - 1 is the first on the last row. The step
    // after it, at second rows + 1, has to repeat that row instead of running off the table.
    EXPECT_EQ(steps[rows - 1].second, rows);
    EXPECT_EQ(steps[rows].second, rows);
    EXPECT_FLOAT_EQ(steps[rows].first, static_cast<float>(rows + 1));
}

TEST_F(UIBattleTest, ASurvivalRunStopsWithThePlayerAndEndsInOneResult) {
    UIBattle::liveRunLogic = [](float, int) { return false; };
    showAndCountDown(MatchType::Survival);
    GameEvents::OnGamePauseRecovery.raise(-1);
    // The hold is made of the pause event and this cleared flag. Resuming with 0 sets the clock
    // going again, as the growing counter shows below.
    GameConfig::GameOngoing = false;
    const int held = battle.liveCountTime();
    Scene::runFor(1);
    EXPECT_EQ(battle.liveCountTime(), held) << "a held run passes no time";
    GameEvents::OnGamePauseRecovery.raise(0);
    Scene::runFor(1);
    // One second adds about 100 hundredths; asking for more than 90 leaves room for the phase of
    // the frames.
    EXPECT_GT(battle.liveCountTime(), held + 90);
    RoleManage::Instance()->MyControlPlayer->setLife(0);
    // Read right after the life drops to zero and before an ending is reported, to show that death
    // alone stops the counter.
    const float atDeath = GameConfig::liveThisGameTime;
    Scene::runFor(1);
    EXPECT_FLOAT_EQ(GameConfig::liveThisGameTime, atDeath);
    RoleManage::Instance()->OnPlayerDie(false);
    // The same death is reported twice, and the exact list below shows that the second report
    // opens nothing more.
    RoleManage::Instance()->OnPlayerDie(false);
    EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "survival result"));
    EXPECT_FLOAT_EQ(GameConfig::liveThisGameTime, atDeath) << "the result reads the run's time";
}

TEST_F(UIBattleTest, NeitherClockPassesTimeOnceAnEndingIsDecided) {
    for (const int type : {MatchType::Battle, MatchType::Survival}) {
        SCOPED_TRACE(type);
        showAndCountDown(type);
        // Claims the ending without opening a result, so the claim alone must stop the clocks. It
        // has to succeed in the second mode too, which means a new match starts with the earlier
        // claim dropped.
        ASSERT_TRUE(RoleManage::decideEnding());
        const int left = battle.clock().countTimer();
        const int live = battle.liveCountTime();
        Scene::runFor(2);
        EXPECT_EQ(battle.clock().countTimer(), left);
        EXPECT_EQ(battle.liveCountTime(), live);
        battle.onGameOver();
    }
}

TEST_F(UIBattleTest, TheWhistleOpensOneResultOfItsModeUnlessAnotherEndingCameFirst) {
    // One kind of ending: the mode, whether the carnival is on, and the line that RecordingScreens
    // should report for it.
    struct Case {
        int type;
        bool carnival;
        const char* result;
    };
    for (const Case c :
         {Case{MatchType::Battle, false, "settlement 1 1 0"}, Case{MatchType::Battle, true, "carnival result"},
          Case{MatchType::Party, false, "party result"}}) {
        for (const bool decidedFirst : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {} {}", c.result, decidedFirst ? "after another ending" : "alone", c.type));
            GameConfig::isBossMode = c.carnival;
            showAndCountDown(c.type);
            runToWhistle();
            // Falls between the whistle and its result. With the ending already taken here, the
            // whistle must open nothing, although the match is over all the same.
            if (decidedFirst) RoleManage::decideEnding();
            Scene::runFor(1);
            if (decidedFirst) {
                EXPECT_THAT(screens.take(), IsEmpty());
            } else {
                EXPECT_THAT(screens.take(), Contains(c.result).Times(1));
            }
            EXPECT_TRUE(GameConfig::OnGameOver);
            battle.onGameOver();
        }
    }
}

TEST_F(UIBattleTest, AWhistleWithTwoBotsLeftOffersOvertimeOnceAndTheNextSettles) {
    RoleManage& roles = *RoleManage::Instance();
    for (int i = 0; i < 3; ++i) roles.AllAiRoles.push_back(&Node::create("Bot").add<EnemyBase>());
    GameConfig::easyAiBar = 2;  // Easy bots, whatever the segment.
    // One living bot settles at the first whistle. Two bring the overtime offer, and that pass
    // then plays on to a second whistle.
    for (const int alive : {1, 2}) {
        SCOPED_TRACE(alive);
        showAndCountDown();
        // Sets the number of dead so that the wanted number remains, without killing the bots
        // themselves.
        roles.deathEnemysCount = roles.enenmyNumbers - alive;
        runToWhistle();
        Scene::runFor(1);
        if (alive == 1) {
            EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "settlement 1 1 0"));
            battle.onGameOver();
            GameEvents::OnGameOver.raise();
            continue;
        }
        EXPECT_THAT(screens.take(), ElementsAre("overtime"));
        // Accepts the overtime: the match resumes with 30 s on the clock. Two bots are still left
        // at the second whistle, yet the match settles, because the offer is made once.
        GameEvents::OnGamePauseRecovery.raise(30);
        EXPECT_EQ(battle.clock().countTimer(), 30);
        runToWhistle();
        Scene::runFor(1);
        EXPECT_THAT(screens.take(), ElementsAre("battle mode false", StartsWith("settlement 1 ")));
    }
}

TEST_F(UIBattleTest, ACarnivalOrPartyStartLeavesTheGemsAndCandyOfTheBattleBeforeToTheLobby) {
    struct Case {
        int type;
        bool carnival;
        bool keepsGems;
        bool keepsCandy;
    };
    // A plain battle resets both counts and the carnival neither; a party clears the gems alone, a
    // survival run the candy alone.
    for (const Case c : {Case{MatchType::Battle, false, false, false}, Case{MatchType::Battle, true, true, true},
                         Case{MatchType::Party, false, false, true}, Case{MatchType::Survival, false, true, false}}) {
        SCOPED_TRACE(fmt::format("type {} carnival {}", c.type, c.carnival));
        GameConfig::isBossMode = c.carnival;
        GameConfig::gameType = c.type;
        // Gems and candy get different values above zero, so a kept count cannot be mistaken for a
        // reset one or for the other.
        GameConfig::battleGetDiamond = 12;
        GameConfig::thisGameFestival = 3;
        battle.Show(c.type);
        EXPECT_EQ(GameConfig::battleGetDiamond, c.keepsGems ? 12 : 0);
        EXPECT_EQ(GameConfig::thisGameFestival, c.keepsCandy ? 3 : 0);
        battle.onGameOver();
    }
}

TEST_F(UIBattleTest, AClockPickupPopsTheClockAndATimeTipPopsAndHides) {
    showAndCountDown();
    Node& clock = battle.node().child("FightScene/TimeNumber/Number");
    const int left = battle.clock().countTimer();
    GameEvents::OnAddBattleTime.raise();
    EXPECT_EQ(battle.clock().countTimer(), left + MatchClock::addedSeconds);
    // No frame has run since the event, so the pop must begin at double size at once. It is back
    // to normal within 2.1 s.
    EXPECT_FLOAT_EQ(clock.localScale().x, 2);
    Scene::runFor(2.1);
    EXPECT_FLOAT_EQ(clock.localScale().x, 1);

    // Thirty seconds before the end the tip shows large, settles, and goes 1.2 s after it came.
    Node& tip = battle.node().child("BattleTips/BattleTimeTips");
    while (battle.clock().countTimer() > 30) Scene::runFrame(frame);
    EXPECT_TRUE(tip.activeSelf());
    EXPECT_GT(tip.localScale().x, 1.1f);
    // At 1.05 s the tip has settled at its normal size and is still up. Another 0.2 s makes 1.25
    // s, just past its time.
    Scene::runFor(1.05);
    EXPECT_FLOAT_EQ(tip.localScale().x, 1);
    EXPECT_TRUE(tip.activeSelf());
    Scene::runFor(0.2);
    EXPECT_FALSE(tip.activeSelf());
}

TEST_F(UIBattleTest, ARevivePauseHoldsTheClockAndTakesTheFightLayerAway) {
    showAndCountDown();
    // Reads the own switch of each part, because the state in the tree would also be false under a
    // hidden parent and could hide a part left on.
    const auto shown = [this] {
        std::vector<bool> parts;
        for (const char* path : {"FightScene", "Hud/BattleHud/Ranking", "Hud/BattleHud/EatNumber",
                                 "Hud/BattleHud/KillNumber", "Hud/BattleHud/PropTimer", "BackBtn"})
            parts.push_back(battle.node().child(path).activeSelf());
        return parts;
    };
    EXPECT_THAT(shown(), Each(true));
    // A revive offer holds the match and its clock; the revive resumes both with the clock where it stopped.
    GameEvents::OnGamePauseRecovery.raise(-1);
    GameConfig::GameOngoing = false;
    EXPECT_THAT(shown(), Each(false));
    const int left = battle.clock().countTimer();
    Scene::runFor(3);
    EXPECT_EQ(battle.clock().countTimer(), left);
    GameEvents::OnGamePauseRecovery.raise(0);
    EXPECT_THAT(shown(), Each(true));
    EXPECT_TRUE(GameConfig::GameOngoing);
    Scene::runFor(2);
    // Two seconds of play take one or two off the clock, depending on how far into a second the
    // pause fell.
    EXPECT_THAT(battle.clock().countTimer(), AllOf(Le(left - 1), Ge(left - 2)));
}

TEST_F(UIBattleTest, TheMealCounterStaysAwayWhereItHasNoPlaceEvenAfterAPause) {
    struct Case {
        int type;
        bool carnival;
        bool harpoons;
        bool shown;
        int picture;
    };
    // The counter belongs to a plain battle and to a party without harpoons. Its icon follows the
    // match type even where the counter is hidden: 0 for a battle, 1 for a party.
    const Case cases[] = {
        {MatchType::Battle, false, false, true, 0},
        {MatchType::Battle, true, false, false, 0},
        {MatchType::Party, false, false, true, 1},
        {MatchType::Party, false, true, false, 1},
    };
    const Node& counter = battle.node().child("Hud/BattleHud/EatNumber");
    for (const Case& c : cases) {
        GameConfig::isBossMode = c.carnival;
        GameConfig::isPartyHarpoonsModel = c.harpoons;
        showAndCountDown(c.type);
        EXPECT_EQ(counter.activeSelf(), c.shown) << c.type << c.carnival << c.harpoons;
        EXPECT_EQ(counter.child<VeyImageState>("Icon").stateIndex(), c.picture) << "a party counts score";
        // Resuming switches the fight layer back on, and the counter must not come back with it in
        // a mode that has no place for it.
        GameEvents::OnGamePauseRecovery.raise(-1);
        GameEvents::OnGamePauseRecovery.raise(0);
        EXPECT_EQ(counter.activeSelf(), c.shown) << "after a pause, " << c.type << c.carnival << c.harpoons;
        GameEvents::OnGameOver.raise();
    }
}

TEST_F(UIBattleTest, APauseTakesEachModesWholeLayerAwayWithTheJawsAndTheBanner) {
    const Node& hud = battle.node().child("Hud/BattleHud");
    showAndCountDown(MatchType::Survival);
    ASSERT_TRUE(hud.child("LiveHud").activeSelf());
    GameEvents::OnGamePauseRecovery.raise(-1);
    EXPECT_FALSE(hud.child("LiveHud").activeSelf()) << "the survival gems go with the timer";
    EXPECT_FALSE(battle.node().child("LiveScene").activeSelf());
    GameEvents::OnGamePauseRecovery.raise(0);
    EXPECT_TRUE(hud.child("LiveHud").activeSelf());
    GameEvents::OnGameOver.raise();

    GameConfig::isBossMode = true;
    showAndCountDown(MatchType::Battle);
    ASSERT_TRUE(hud.child("BossCensus").activeSelf());
    // Brings up the jaws and the kill banner first, since a pause that hides parts already hidden
    // would prove nothing.
    GameEvents::OnInGameBiteTips.raise(1, true);
    GameEvents::OnPlayerKilledRole.raise();
    GameEvents::OnPlayerKilledRole.raise();
    ASSERT_TRUE(hud.child("BiteEffects").activeSelf());
    ASSERT_TRUE(hud.child("KillTips/Banner").activeSelf());
    GameEvents::OnGamePauseRecovery.raise(-1);
    for (const char* part : {"BossCensus", "BiteEffects", "KillTips/Banner"}) {
        EXPECT_FALSE(hud.child(part).activeSelf()) << part;
    }
    GameEvents::OnGamePauseRecovery.raise(0);
    EXPECT_TRUE(hud.child("BossCensus").activeSelf());
    // The carnival has no meal counter, so the resume must bring the census back without it.
    EXPECT_FALSE(hud.child("EatNumber").activeSelf());
}

TEST_F(UIBattleTest, TheHarpoonBossesAreAnnouncedInWords) {
    useShippedTablesAndTexts();
    GameConfig::isPartyHarpoonsModel = true;
    showAndCountDown(MatchType::Party);
    const Node& banner = battle.node().child("FightScene/HornBossComing");
    while (battle.clock().countTimer() > 90 - 28) Scene::runFrame(frame);
    // The loop above stops with 62 s on the clock, 90 less 28. Half a second more gives the banner
    // time to come up.
    Scene::runFor(0.5);
    ASSERT_TRUE(banner.active());
    EXPECT_THAT(banner.get<Label>().text(), HasSubstr("harpoon bosses"));
    shot("horn-boss-coming");
    GameEvents::OnGameOver.raise();
}

TEST_F(UIBattleTest, ASecondMatchStartsWithNothingOfTheFirst) {
    RoleManage& roles = *RoleManage::Instance();
    for (int i = 0; i < 3; ++i) roles.AllAiRoles.push_back(&Node::create("Bot").add<EnemyBase>());
    GameConfig::easyAiBar = 2;  // Easy bots, whatever the segment.
    showAndCountDown();
    // The first match ends with a bot on top, the player's own row showing below the board, and its counters up.
    for (int i = 0; i < 3; ++i) roles.AllAiRoles[i]->setVolume(10 * (i + 1));
    GameConfig::thisGameEatFoodNumber = 4;
    // No frame runs before the checks, so this event has to refresh the labels itself, and the
    // meal count is written ahead of it for that reason. With volumes of 10, 20 and 30 the last
    // bot leads.
    GameEvents::OnSomeActorVolumeChange.raise(true);
    const Node& own = battle.node().child("Hud/BattleHud/Ranking/RankingPlayer");
    const Label& eaten = battle.node().child<Label>("Hud/BattleHud/EatNumber/Number");
    ASSERT_TRUE(own.activeSelf());
    ASSERT_EQ(eaten.text(), "x4");
    battle.onGameOver();
    GameEvents::OnGameOver.raise();

    showAndCountDown();
    // The player comes first and the bots follow in the order of AllAiRoles. An order kept from
    // the first match, sorted by volume, would have the last bot in front.
    std::vector<RoleControl*> expected{roles.MyControlPlayer.get()};
    for (EnemyBase* bot : roles.AllAiRoles) expected.push_back(bot);
    EXPECT_EQ(roles.RoleControls, expected);
    EXPECT_EQ(eaten.text(), "x0");
    EXPECT_FALSE(own.activeSelf());
    EXPECT_EQ(battle.node().child<Label>("Hud/BattleHud/Ranking/Row_1/Number").text(), "x0");
    EXPECT_FALSE(battle.node().child("BattleTips/CountTimer").activeSelf());
}

}  // namespace
