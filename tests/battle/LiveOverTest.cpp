/*
 * Opens the survival result window on a prepared run and checks what it shows, which records and
 * tasks it updates, and how its buttons lead home. The run is described by static GameConfig
 * fields, which the window reads when shown, so each test sets them and the user's old records
 * before open(). Leaving is seen from outside: loadMap notes the map asked for, and two event
 * subscriptions count the game-over and result-open signals.
 */
#include "battle/results/UILiveOver.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include <map>
#include "app/AppGameLink.h"
#include "battle/BattleProfile.h"
#include "battle/UIBattle.h"
#include "engine/canvas/Label.h"
#include "engine/core/Config.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/rows/DTask.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/resources/Res.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/WindowManage.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"
#include "services/adverts/AfterVideo.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"
#include "support/ShippedGame.h"
#include "support/ShippedTexts.h"
#include "support/VideoCard.h"

namespace {

using namespace testing;

/// A survival run just ended after 83.4 s with 7 gems and 12 meals, its result window on a canvas.
class LiveOverTest : public BattleProfile {
protected:
    LiveOverTest() {
        useShippedTablesAndTexts();
        GameConfig::gameType = MatchType::Survival;
        GameConfig::liveThisGameTime = 83.4f;
        GameConfig::liveThisGameGetGem = 7;
        GameConfig::thisGameEatFoodNumber = 12;
        Node& canvas = Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate();
        ShippedGame::openWindows(canvas);
        UIBattle::loadMap = [this](int map) { maps.push_back(map); };
        GameEvents::OnGameOver.subscribe(&canvas, [this] { ++gameOvers; });
        GameEvents::OnOverOpen.subscribe(&canvas, [this] { ++overOpens; });
        // The game's own advert card stands in for the video service.
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
    }
    ~LiveOverTest() override {
        // The static hook holds a lambda that captured this fixture, so it is emptied before the
        // fixture goes; a later call would otherwise reach a destroyed object.
        UIBattle::loadMap = {};
        Scene::quit();
    }

    // Shows the window and runs one frame, so that work put off to the next frame is done before a
    // test reads anything.
    UILiveOver& open() {
        UILiveOver& window = *WindowManage::Instance().getWindow<UILiveOver>();
        window.show();
        Scene::runFrame(1.0 / 60);
        return window;
    }
    std::string text(UILiveOver& window, const char* path) {
        return window.node().child<Label>(std::string("Window/") + path).text();
    }
    // The 1.6 s pass whether or not a picture is wanted. The caller depends on that, as it expects
    // the delayed record mark to be there afterwards.
    static void shot(const char* name) {
        Scene::runFor(1.6);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("survival-") + name + ".png"));
    }

    std::vector<int> maps;
    int gameOvers = 0;
    int overOpens = 0;
};

TEST_F(LiveOverTest, TheScoreCountsGemsAndFoodTenfoldPlusWholeSecondsAndGradesBySteps) {
    // 7 gems and 12 meals give 70 + 120, and 83.99 s count as 83, which makes 273. Seconds are cut
    // off, not rounded.
    EXPECT_EQ(UILiveOver::scoreOf(7, 12, 83.99f), 273);
    // The pairs sit on the edges of the steps: nothing below 100, then one grade for every 50
    // points up to 6. A score of 273 is three full steps above 100 and so has grade 4.
    const std::pair<int, int> grades[] = {{0, 0},   {99, 0},  {100, 1}, {149, 1}, {150, 2},
                                          {249, 3}, {250, 4}, {349, 5}, {350, 6}, {9999, 6}};
    for (const auto& [score, grade] : grades) EXPECT_EQ(UILiveOver::gradeOf(score), grade) << score;
}

TEST_F(LiveOverTest, OpeningEndsTheRunShowsItAndKeepsTheRecordsItBeats) {
    // The old values are chosen so that only one record falls: 83.4 s beats the all-time 60 but
    // not the week's 90. The ladder time of 9000 follows the week's record and so must stay too.
    user.setHistoryLiveRecord(60);
    user.setThisweekLiveRecord(90);
    user.setMaxSurvivalTime(9000);
    GameConfig::GameOngoing = true;
    // Read before opening, because opening the window is what counts the run as one more finished
    // stage.
    const int finished = user.getStageNumber(false, MatchType::Survival);
    UILiveOver& window = open();
    EXPECT_TRUE(window.IsShow());
    EXPECT_TRUE(GameConfig::OnGameOver);
    EXPECT_FALSE(GameConfig::GameOngoing);
    EXPECT_EQ(overOpens, 1);
    // 83.4 s read as minutes, seconds and hundredths: 01, 23 and 40.
    EXPECT_EQ(text(window, "Content/LiveTime/OverNumber"), "01:23:40");
    EXPECT_EQ(text(window, "Content/Diamonds/OverNumber"), "7");
    EXPECT_EQ(text(window, "Content/EatFishs/OverNumber"), "12");
    EXPECT_EQ(text(window, "Score/Totalscore"), "Score: 273");
    EXPECT_EQ(window.node().child<VeyImageState>("Window/Grade").stateIndex(), 4);
    EXPECT_EQ(user.getStageNumber(false, MatchType::Survival), finished + 1);
    EXPECT_FLOAT_EQ(user.historyLiveRecord(), 83.4f);
    EXPECT_FLOAT_EQ(user.thisweekLiveRecord(), 90) << "the week's record stands";
    EXPECT_EQ(user.MaxSurvivalTime(), 9000);
    Node& mark = window.node().child("Window/Content/LiveTime/NewRecord");
    EXPECT_FALSE(mark.active()) << "the mark waits half a second";
    shot("result");
    EXPECT_TRUE(mark.active());
    EXPECT_NEAR(mark.localScale().x, UILiveOver::recordScale, 0.01f);
}

// The reverse case: the week's record falls and the all-time one stands. 83.4 s become 8340
// hundredths for the ladder, and the mark stays away because it belongs to the all-time record
// alone.
TEST_F(LiveOverTest, ABestWeekSetsTheLadderTimeInWholeHundredthsAndNoAllTimeMarkBelowTheRecord) {
    user.setHistoryLiveRecord(100);
    user.setThisweekLiveRecord(10);
    UILiveOver& window = open();
    Scene::runFor(2);
    EXPECT_FALSE(window.node().child("Window/Content/LiveTime/NewRecord").active());
    EXPECT_FLOAT_EQ(user.thisweekLiveRecord(), 83.4f);
    EXPECT_EQ(user.MaxSurvivalTime(), 8340);
}

// Tries skipping, refusing the video and watching it. Each ends with one game over, one load of
// map 0 and a closed window, however many buttons are pressed on the way.
TEST_F(LiveOverTest, AWatchedVideoTriplesTheGemsAndEveryWayHomeLeavesOnce) {
    struct Case {
        bool video;
        bool watched;
        int gems;
    };
    for (const Case c : {Case{false, false, 7}, Case{true, false, 7}, Case{true, true, 21}}) {
        // The run's fields and the counters outlive a round, so they are put back; otherwise a
        // tripled 21 or an earlier departure would leak into the next case.
        GameConfig::liveThisGameGetGem = 7;
        GameConfig::OnGameOver = false;
        gameOvers = 0;
        maps.clear();
        UILiveOver& window = open();
        if (c.video) {
            window.btnCallBack_three();
            // While the video is open, skipping must do nothing. A refusal then leaves with 7
            // gems, and the late "watched" answer may not triple them; without the refusal, the
            // same call gives 21.
            window.btnCallBack_one();  // The video's answer decides.
            EXPECT_EQ(gameOvers, 0);
            if (!c.watched) window.videoAnswer(false);
            watchVideo();  // Watched to the end; after a refusal, too late.
        } else {
            window.btnCallBack_one();
            window.btnCallBack_one();
        }
        // One more press after leaving: it must neither triple the gems nor leave a second time.
        window.btnCallBack_three();
        EXPECT_EQ(GameConfig::liveThisGameGetGem, c.gems) << c.video << c.watched;
        EXPECT_EQ(gameOvers, 1);
        EXPECT_THAT(maps, ElementsAre(0));
        EXPECT_FALSE(window.IsShow());
    }
}

// 120 + 300 + 45 makes 465, which is past the top step of 350. Both records equal the run exactly,
// so they show that a record has to be beaten: no mark appears, and the ladder time keeps its
// 1234.
TEST_F(LiveOverTest, TwelveGemsThirtyMealsAndFortyFiveSecondsScore465AndAnEqualledRecordStands) {
    GameConfig::liveThisGameTime = 45.8f;
    GameConfig::liveThisGameGetGem = 12;
    GameConfig::thisGameEatFoodNumber = 30;
    user.setHistoryLiveRecord(45.8f);
    user.setThisweekLiveRecord(45.8f);
    user.setMaxSurvivalTime(1234);
    UILiveOver& window = open();
    EXPECT_EQ(text(window, "Score/Totalscore"), "Score: 465");
    EXPECT_EQ(window.node().child<VeyImageState>("Window/Grade").stateIndex(), 6);
    Scene::runFor(2);
    EXPECT_FALSE(window.node().child("Window/Content/LiveTime/NewRecord").active()) << "equal is no new record";
    EXPECT_EQ(user.MaxSurvivalTime(), 1234) << "nor a new week's best";
}

TEST_F(LiveOverTest, WithoutAdvertsTheButtonIsMarkedFreeAndTriplesAtOnce) {
    AppGameLink link;
    GameLink::install(&link);
    user.setIsBuySvip(true);
    UILiveOver& window = open();
    EXPECT_TRUE(window.node().child("Window/ADButton/icon_2").activeSelf());
    EXPECT_FALSE(window.node().child("Window/ADButton/icon_1").activeSelf());
    window.btnCallBack_three();
    Scene::runFor(0.5);
    EXPECT_EQ(GameConfig::liveThisGameGetGem, 21);
    EXPECT_EQ(gameOvers, 1);
    // The link is a local object, so it is taken out again before it goes out of scope and leaves
    // a dangling pointer behind.
    GameLink::install(nullptr);
}

TEST_F(LiveOverTest, WhileAnotherVideoIsUnansweredTheVideoButtonWaitsAndSkipStillLeaves) {
    // Leaves a request from elsewhere without an answer. The video button can start nothing of its
    // own then, and it must not put the window into the waiting state in which skipping is
    // ignored.
    OvraGlogbal::Instance()->ShowReward("elsewhere", false, [](bool) {});
    ASSERT_TRUE(isVideoPending());
    UILiveOver& window = open();
    window.btnCallBack_three();
    window.btnCallBack_one();
    EXPECT_FALSE(window.IsShow()) << "the window does not lock";
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(GameConfig::liveThisGameGetGem, 7);
}

TEST_F(LiveOverTest, TheRunCountsItsSecondsAndTheMealsAndLifeOfTheFishTheTasksName) {
    DataManage::Instance().laodDataTable<DTask>(Res::getDataTablePath("DTask"));
    GameConfig::thisGameAddLifeValue = 250;
    struct Case {
        int fish;  // the task of meals names fish 3, that of life gained fish 9
        int meals;
        int life;
    };
    // With fish 3 only the meals grow, by 12, and with fish 9 only the life gained, by 250. The
    // seconds keep a maximum instead of a sum, so the second round leaves them at 83 or more and
    // does not add another 83.
    for (const Case c : {Case{3, 12, 0}, Case{9, 0, 250}}) {
        user.setCurrentRoleId(c.fish);
        // Progress is copied before the window opens, since one opening and closing books the run.
        // The loops below look up each task in these copies with at(), which throws if a task was
        // not there before.
        const std::map<int, int> seconds = taskProgressOf(TaskType::SurvivalSeconds);
        const std::map<int, int> meals = taskProgressOf(TaskType::MealsWithLook);
        const std::map<int, int> life = taskProgressOf(TaskType::LifeGainedWithLook);
        ASSERT_FALSE(seconds.empty());
        ASSERT_FALSE(meals.empty());
        ASSERT_FALSE(life.empty());
        open().close();
        for (const auto& [task, before] : taskProgressOf(TaskType::SurvivalSeconds))
            EXPECT_EQ(before, std::max(seconds.at(task), 83)) << "the longest run, in whole seconds";
        for (const auto& [task, after] : taskProgressOf(TaskType::MealsWithLook))
            EXPECT_EQ(after, meals.at(task) + c.meals) << c.fish;
        for (const auto& [task, after] : taskProgressOf(TaskType::LifeGainedWithLook))
            EXPECT_EQ(after, life.at(task) + c.life) << c.fish;
    }
}

}  // namespace
