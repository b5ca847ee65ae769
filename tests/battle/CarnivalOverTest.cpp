/*
 * Opens the carnival's result window on the shipped tables and texts and follows what it shows,
 * pays and counts. The window goes from the result, with its skip and video buttons, to a reward
 * page, and the payment falls on the passage between the two; leaving the reward page opens the
 * settlement. Opening the window ends the match, counts the carnival and moves the tasks on. The
 * user starts with fixed gold and gems, so payments can be read as differences.
 */
#include "battle/results/UICarnivalOver.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include <map>
#include "battle/BattleProfile.h"
#include "battle/results/UISettlement.h"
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

/// A carnival just ended after 54 s with 6 knockouts and 38 meals, on a board earning 12 gold a second, its result
/// window and the settlement it hands back to on a canvas.
class CarnivalOverTest : public BattleProfile {
protected:
    CarnivalOverTest() {
        useShippedTablesAndTexts();
        GameConfig::isBossMode = true;
        GameConfig::battleThisGameTime = 54;
        GameConfig::thisGameKillEnemyNumber = 6;
        GameConfig::thisGameEatFoodNumber = 38;
        GameConfig::allPerSecondIncome = BigInt(1200);  // in hundredths
        user.setMoney(BigInt(10000));
        user.setDiamonds(40);
        Node& canvas = Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate();
        ShippedGame::openWindows(canvas);
        GameEvents::OnOverOpen.subscribe(&canvas, [this] { ++overOpens; });
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
    }
    // A derived destructor runs before its base's, so the scene quits while the battle profile
    // still exists.
    ~CarnivalOverTest() override { Scene::quit(); }

    UICarnivalOver& open() {
        UICarnivalOver& window = *WindowManage::Instance().getWindow<UICarnivalOver>();
        window.show();
        // One frame runs after the window is shown, so that work left to its first frame is done
        // before a test reads it.
        Scene::runFrame(1.0 / 60);
        return window;
    }
    std::string text(UICarnivalOver& window, const std::string& path) {
        return window.node().child<Label>(path).text();
    }
    static void shot(const char* name) {
        // The clock runs whether or not a screenshot folder is set, so a test sees the same timing
        // in both cases.
        Scene::runFor(1.6);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("carnival-") + name + ".png"));
    }
    static UISettlement& settlement() { return *WindowManage::Instance().getWindow<UISettlement>(); }

    // Counts OnOverOpen, which is raised when the result window opens and again when it hands back
    // to the settlement. Tests that look at the second therefore compare with a value taken after
    // opening.
    int overOpens = 0;
};

TEST_F(CarnivalOverTest, KillsEarnFiveGemsAndMealsTheBoardsIncomeEvenAtZero) {
    EXPECT_EQ(UICarnivalOver::gemsFor(0), 0);
    EXPECT_EQ(UICarnivalOver::gemsFor(0) * UICarnivalOver::videoMultiplier, 0) << "doubling nothing stays nothing";
    // Gems are five a kill, 7 giving 35. Gold is meals times income, so a zero in either factor
    // yields zero.
    EXPECT_EQ(UICarnivalOver::gemsFor(7), 35);
    EXPECT_EQ(UICarnivalOver::goldFor(BigInt(), 38), BigInt());
    EXPECT_EQ(UICarnivalOver::goldFor(BigInt(1200), 0), BigInt());
    EXPECT_EQ(UICarnivalOver::goldFor(BigInt(1200), 38), BigInt(45600));
}

TEST_F(CarnivalOverTest, OpeningEndsTheMatchShowsWhatItEarnedAndCountsItOnce) {
    GameConfig::GameOngoing = true;
    // Taken before opening and compared as a difference, so the test does not depend on where the
    // profile's count starts.
    const int ended = user.carnivalEndNumber();
    UICarnivalOver& window = open();
    EXPECT_TRUE(window.IsShow());
    EXPECT_FALSE(GameConfig::GameOngoing);
    EXPECT_EQ(overOpens, 1);
    EXPECT_TRUE(window.node().child("Window").activeSelf());
    EXPECT_FALSE(window.rewardShown());
    EXPECT_TRUE(window.node().child("Window/ADButton").activeSelf());
    EXPECT_EQ(text(window, "Window/Content/LiveTime/OverNumber"), "00:54:00");
    EXPECT_EQ(text(window, "Window/Content/Kills/OverNumber"), "6");
    EXPECT_EQ(text(window, "Window/Content/EatFishs/OverNumber"), "38");
    EXPECT_EQ(text(window, "Window/Gem/GemNumber"), "30");
    // 38 meals at 1200 hundredths make 45600. The label shows that as 456 whole gold, while the
    // user's money is kept in hundredths and grows by the full 45600.
    EXPECT_EQ(window.gold(), BigInt(45600));
    EXPECT_EQ(text(window, "Window/Gold/goldNumber"), "456");
    EXPECT_EQ(user.carnivalEndNumber(), ended + 1);
    EXPECT_EQ(user.money(), BigInt(10000)) << "nothing is paid before a button";
    EXPECT_EQ(user.diamonds(), 40);
    shot("result");
}

TEST_F(CarnivalOverTest, EveryWayPaysOnceDoubledOnlyForAWatchedVideoThenHandsBackOnce) {
    // The three cases are a skip, a refused video and a watched one. Six kills give 30 gems and
    // the meals 45600; only the watched video doubles them, to 60 and 91200.
    struct Case {
        bool video;
        bool watched;
        int gems;
        double gold;
    };
    for (const Case c : {Case{false, false, 30, 45600}, Case{true, false, 30, 45600}, Case{true, true, 60, 91200}}) {
        user.setMoney(BigInt(10000));
        user.setDiamonds(40);
        UICarnivalOver& window = open();
        if (c.video) {
            // From here until the answer comes the skip button must do nothing; if it paid, a
            // watched video would pay on top of it.
            window.btnCallBack_two();
            window.btnCallBack_one();  // The video's answer decides.
            EXPECT_FALSE(window.rewardShown());
            // The refusal pays the single amount at once. The answer that watchVideo then brings
            // finds the result paid and must neither double nor repeat it.
            if (!c.watched) window.videoAnswer(false);
            watchVideo();  // Watched to the end; after a refusal, too late.
        } else {
            window.btnCallBack_one();
            window.btnCallBack_one();
        }
        // Everything that could pay is tried once more on a paid result, so the sums below also
        // prove that late presses and answers are ignored.
        window.btnCallBack_two();
        window.videoAnswer(true);
        EXPECT_TRUE(window.rewardShown()) << c.video << c.watched;
        EXPECT_FALSE(window.node().child("Window").activeSelf());
        EXPECT_EQ(user.diamonds(), 40 + c.gems);
        EXPECT_EQ(user.money(), BigInt(10000) + BigInt(c.gold));
        EXPECT_EQ(text(window, "Rewarded/Content/2/TxtAmount"), std::to_string(c.gems));
        if (c.watched) shot("reward");

        const int opened = overOpens;
        // The first press closes the window and opens the settlement; the second must not raise
        // OnOverOpen again.
        window.btnCallBack_reward();
        window.btnCallBack_reward();
        EXPECT_FALSE(window.IsShow());
        EXPECT_TRUE(settlement().IsShow()) << "the battle before the carnival is settled";
        EXPECT_EQ(overOpens, opened + 1) << "and only once";
        EXPECT_EQ(user.diamonds(), 40 + c.gems) << "leaving pays nothing more";
        // Closed so that the check for a visible settlement in the next pass speaks for that pass
        // alone. The next opening is then a new, unpaid result, because this one was left through
        // the reward page.
        settlement().close();
    }
}

TEST_F(CarnivalOverTest, ASecondOpeningOfTheSameResultOffersNothingAgain) {
    const int ended = user.carnivalEndNumber();
    UICarnivalOver& window = open();
    window.btnCallBack_one();
    // Shown again without leaving the reward page, so this is still the same result: neither the
    // skip below nor the counter may move a second time.
    window.show();
    EXPECT_TRUE(window.rewardShown()) << "the paid result stays paid";
    window.btnCallBack_one();
    EXPECT_EQ(user.diamonds(), 40 + 30);
    EXPECT_EQ(user.carnivalEndNumber(), ended + 1);
}

TEST_F(CarnivalOverTest, TheRewardButtonWaitsForThePayment) {
    UICarnivalOver& window = open();
    const int opened = overOpens;
    window.btnCallBack_reward();
    EXPECT_TRUE(window.IsShow());
    EXPECT_EQ(overOpens, opened) << "no settlement before the reward is paid";
}

TEST_F(CarnivalOverTest, WhileAnotherVideoIsUnansweredTheVideoButtonWaitsAndSkipStillPays) {
    // Leaves a video requested from another place without an answer. The window cannot start its
    // own then, and it must not begin to wait for one, or the skip button would stay dead as it
    // does during a video of its own.
    OvraGlogbal::Instance()->ShowReward("elsewhere", false, [](bool) {});
    ASSERT_TRUE(isVideoPending());
    UICarnivalOver& window = open();
    window.btnCallBack_two();
    window.btnCallBack_one();
    EXPECT_TRUE(window.rewardShown()) << "the window does not lock";
    EXPECT_EQ(user.diamonds(), 40 + 30);
}

TEST_F(CarnivalOverTest, TheCarnivalCountsOnceAndItsKillsForTheFishTheTaskNames) {
    DataManage::Instance().laodDataTable<DTask>(Res::getDataTablePath("DTask"));
    for (const int fish : {12, 2}) {  // the task of kills names fish 12
        user.setCurrentRoleId(fish);
        // Progress is noted per task in each pass, because the pass before has already raised it.
        // Carnivals go up by 1 for both fish, kills by the match's 6 for fish 12 and by 0 for fish
        // 2.
        const std::map<int, int> carnivals = taskProgressOf(TaskType::Carnivals);
        const std::map<int, int> kills = taskProgressOf(TaskType::KillsWithLook);
        ASSERT_FALSE(carnivals.empty());
        ASSERT_FALSE(kills.empty());
        UICarnivalOver& window = open();
        for (const auto& [task, after] : taskProgressOf(TaskType::Carnivals)) EXPECT_EQ(after, carnivals.at(task) + 1);
        for (const auto& [task, after] : taskProgressOf(TaskType::KillsWithLook))
            EXPECT_EQ(after, kills.at(task) + (fish == 12 ? 6 : 0)) << fish;
        // Pays and leaves the result, so the next pass opens a new one. Otherwise the opening
        // would be taken for the same result and count nothing.
        window.btnCallBack_one();
        window.btnCallBack_reward();
        settlement().close();
    }
}

}  // namespace
