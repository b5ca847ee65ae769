/*
 * Checks what follows the last moment of a match: the revive and overtime offers, the settlement
 * with its needle and income, the carnival bonus matches and the rating prompt. The tests open
 * windows through WindowManage, press buttons or give video answers by calling the windows'
 * methods, and let Scene::runFor carry countdowns and panels along. Results are read from the
 * player's money, from GameConfig and from the `screens` log. Many calls are made twice or too
 * late on purpose, because a reward, a refusal or a bonus match must count once. GameConfig is
 * global, so its flags are reset between rounds.
 */
#include <cstdlib>
#include <filesystem>

#include "battle/BattleProfile.h"
#include "battle/UIBattle.h"
#include "battle/results/UIContinue.h"
#include "battle/results/UIRevive.h"
#include "battle/results/UISettlement.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/core/Config.h"
#include "engine/core/WallClock.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/rows/DSuffix.h"
#include "framework/data/rows/DTalent.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/WindowManage.h"
#include "services/GameLink.h"
#include "services/adverts/AfterVideo.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"
#include "support/ShippedGame.h"
#include "support/ShippedTexts.h"
#include "support/VideoCard.h"

namespace {

using testing::ElementsAre;

/// A battle just ended for the player's fish, with the three windows on a canvas.
class ResultsTest : public BattleProfile {
protected:
    // The player is made in the initialiser list, before the body makes it the only role of the
    // match. The GameConfig counters are static and outlive a test, so they are set here. Loading
    // a map is replaced by a hook that notes the map's number, which lets tests see where a window
    // leads without loading anything.
    ResultsTest() : manager(*RoleManage::Instance()), player(makePlayer()) {
        std::vector<DTalent> talents(8);
        for (int id = 1; id <= 8; ++id) talents[id - 1].id = id;
        DataManage::Instance().cacheTable("DTalent", talents);
        std::vector<DSuffix> suffixes(2);
        suffixes[0].id = 1, suffixes[0].Order = "K", suffixes[0].Indes = 3;
        suffixes[1].id = 2, suffixes[1].Order = "M", suffixes[1].Indes = 6;
        DataManage::Instance().cacheTable("DSuffix", suffixes);
        useShippedTablesAndTexts();
        manager.MyControlPlayer = &player;
        manager.RoleControls = {&player};
        manager.AllAiRoles.clear();
        user.setCurremtMaxRoleId(6);
        GameConfig::thisGameEatFoodNumber = 40;
        GameConfig::thisGameKillEnemyNumber = 3;
        GameConfig::aiHardBar = GameConfig::easyAiBar = GameConfig::aiHardIndex = 0;
        GameConfig::gotoCarnivalNumber = 0;
        Node& canvas = Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate();
        ShippedGame::openWindows(canvas);
        UIBattle::loadMap = [this](int map) { maps.push_back(map); };
        GameEvents::OnGameOver.subscribe(&player, [this] { ++gameOvers; });
    }
    // The hook is static and its lambda holds `this`, so it has to go before the fixture does.
    ~ResultsTest() override { UIBattle::loadMap = {}; }

    /// The settlement of a decided match, on its income panel with the needle sweeping.
    UISettlement& settle(int type, int rank) {
        // The ending is decided before the window opens, as in a real match; from then on offers
        // no longer open and late answers change nothing.
        RoleManage::decideEnding();
        auto& window = *WindowManage::Instance().getWindow<UISettlement>();
        window.Show(type, rank, false);
        // The income panel comes after the result and its bars. Without the extra half second a
        // test would find the panel not yet up.
        Scene::runFor(UISettlement::incomeAfter + 0.5);
        return window;
    }

    // The 0.4 s pass whether or not a picture is taken, so the timing of a test does not depend on
    // the environment variable.
    static void shot(const char* name) {
        Scene::runFor(0.4);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("results-") + name + ".png"));
    }

    RoleManage& manager;
    PlayerBase& player;
    std::vector<int> maps;
    int gameOvers = 0;
};

// Each pair of neighbouring angles straddles a bound, such as 69.5 and 69.6. The multipliers are
// in percent: 200 pays twice the base income and 150 one and a half times.
TEST_F(ResultsTest, TheNeedleBandsEndAtTheirBounds) {
    const std::pair<float, int> bands[] = {{0, 200},      {69.5f, 200},  {69.6f, 500},  {100, 500},
                                           {100.1f, 150}, {129.7f, 150}, {129.8f, 300}, {180, 300}};
    for (const auto& [angle, multiplier] : bands) EXPECT_EQ(UISettlement::multiplierAt(angle), multiplier) << angle;
}

// Two rounds, one for a needle at 30 degrees that pays double and one at 129.8 that pays triple.
// The second answer and both later presses must add nothing. Each claim raises one game over and
// loads map 0.
TEST_F(ResultsTest, AWatchedNeedleVideoPaysTheStoppedBandOnceAndLoadsTheLobby) {
    for (const auto& [angle, multiplier] : {std::pair{30.f, 2}, {129.8f, 3}}) {
        UISettlement& window = settle(1, 2);
        ASSERT_TRUE(window.incomePanelShown());
        ASSERT_TRUE(window.needleSweeping());
        const BigInt base = window.thisGameIncome;
        ASSERT_GT(base, BigInt(0.0));
        const BigInt before = user.money();
        if (multiplier == 2) shot("income");
        window.stopNeedle();
        if (multiplier == 2) shot("needle-stopped");
        // The angle is set after the needle has stopped, since a sweeping needle would move off
        // it. The payout is worked out from this angle when the answer comes.
        window.node().child("SettlementBg/HandBox/hand").setLocalEuler(Vec3(0, 0, angle));
        window.btnCallBack_one();  // Ignored while the video is pending.
        EXPECT_EQ(user.money(), before);
        window.videoAnswer(true);
        window.videoAnswer(true);
        window.btnCallBack_one();
        window.OnClickPower();
        EXPECT_EQ(user.money(), before + base * multiplier) << angle;
        EXPECT_FALSE(window.IsShow());
        // Clears the mark that the match has ended, so the next round can settle again.
        GameConfig::OnGameOver = false;
    }
    EXPECT_EQ(gameOvers, 2);
    EXPECT_THAT(maps, ElementsAre(0, 0));
    EXPECT_TRUE(GameConfig::battleIsOver);
}

// A refusal pays nothing by itself; it brings up the plain button, which pays the base income.
// After that claim neither a second press nor a late grant may pay again.
TEST_F(ResultsTest, ARefusedVideoOrThePlainButtonClaimsTheBaseIncomeOnce) {
    UISettlement& window = settle(2, 5);
    const BigInt base = window.thisGameIncome;
    const BigInt before = user.money();
    window.stopNeedle();
    window.videoAnswer(false);
    EXPECT_TRUE(window.node().child("AllCloseBtn").activeSelf());
    window.btnCallBack_one();
    window.btnCallBack_one();
    window.videoAnswer(true);  // Too late.
    EXPECT_EQ(user.money(), before + base);
    EXPECT_EQ(gameOvers, 1);

    GameConfig::OnGameOver = false;
    UISettlement& again = settle(1, 1);
    const BigInt second = user.money();
    // Whichever of these three presses makes the claim, the money may grow by one base income
    // only.
    again.btnCallBack_one();  // While the needle sweeps.
    again.btnCallBack_extra();
    again.btnCallBack_one();
    EXPECT_EQ(user.money(), second + again.thisGameIncome);
    EXPECT_EQ(gameOvers, 2);
}

// A result of type 1 raises the hard bar by 25 at rank 1 and by 15 at rank 3. Type 2 raises the
// easy bar by one instead; it empties a hard bar that stands at 100 and leaves one at 60 alone.
// Every opening counts one more game played.
TEST_F(ResultsTest, OpeningCountsTheOutcomeTheSegmentAndTheLockedCarnivalBar) {
    struct Case {
        int type, rank, hardBefore, hardAfter, easyAfter;
    };
    const Case cases[] = {{1, 1, 10, 35, 0}, {1, 3, 10, 25, 0}, {2, 4, 100, 0, 1}, {2, 4, 60, 60, 1}};
    for (const Case& c : cases) {
        GameConfig::aiHardBar = c.hardBefore;
        GameConfig::easyAiBar = 0;
        user.setCarnivalProgress(0.6f);
        const int games = user.playGameOverNumber();
        const int segment = user.segmentExp();
        UISettlement& window = settle(c.type, c.rank);
        EXPECT_EQ(GameConfig::aiHardBar, c.hardAfter) << c.type << " " << c.rank;
        EXPECT_EQ(GameConfig::easyAiBar, c.easyAfter);
        EXPECT_EQ(user.playGameOverNumber(), games + 1);
        // Locked carnival: the rank-1 experience whatever the place, and the bar stops at 0.7.
        EXPECT_EQ(user.segmentExp(), segment + MyGlobal::getEveryGameExp(1));
        EXPECT_FLOAT_EQ(user.carnivalProgress(), 0.7f);
        // The window is opened once more only for the picture. This comes after the checks,
        // because opening counts the match again.
        if (c.type == 2 && c.hardBefore == 60) {
            window.Show(c.type, c.rank, false);
            shot("result");
            Scene::runFor(UISettlement::panelDelay + 1);
        }
        window.btnCallBack_one();
        GameConfig::OnGameOver = false;
    }
}

TEST_F(ResultsTest, TheSettlementReportsTheSegmentExperienceTheMatchBrought) {
    // Keeps the properties of the one event under test and drops the rest. The sink is installed
    // as a pointer to this local object, so it must be uninstalled before the test returns; that
    // is done ahead of the ASSERT, which can return early.
    struct Recorder : AnalyticsSink {
        void send(const std::string& service, const std::string& eventName, const AnalyticsProperties& p) override {
            if (service == "product" && eventName == "qd_tier_lvup") sent.push_back(p);
        }
        std::vector<AnalyticsProperties> sent;
    } analytics;
    AnalyticsSink::install(&analytics);
    settle(1, 1);
    AnalyticsSink::install(nullptr);
    ASSERT_EQ(analytics.sent.size(), 1u);
    EXPECT_EQ(std::get<int>(analytics.sent[0].at("type")), MyGlobal::getSegmentLevel());
    EXPECT_EQ(std::get<std::string>(analytics.sent[0].at("aflev")),
              "get_exp:" + std::to_string(MyGlobal::getEveryGameExp(1)));
}

// The seconds left are rounded up: 2.5 s into a countdown of 5 the offer shows 3. The picture adds
// 0.4 s, so the next check comes at 5.9 s, when the offer has refused by itself. The log then has
// a settlement of type 2, and since take() empties the log, the second take shows that late calls
// added nothing.
TEST_F(ResultsTest, AnUnansweredReviveOfferSettlesAsADeathAfterFiveSeconds) {
    auto& offer = *WindowManage::Instance().getWindow<UIRevive>();
    offer.Show();
    EXPECT_EQ(GameConfig::recoveryTime, -1);
    Scene::runFor(2.5);
    EXPECT_EQ(offer.secondsLeft(), 3);
    shot("revive");
    Scene::runFor(3);
    EXPECT_FALSE(offer.IsShow());
    EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "settlement 2 1 0"));
    offer.videoAnswer(true);  // Late: the match is decided.
    offer.btnCallBack_noBtn();
    EXPECT_TRUE(screens.take().empty());
    EXPECT_EQ(GameConfig::recoveryTime, -1);
}

// The second grant adds no further seconds. The match is still undecided after a grant, so the
// offer can open again, and two refusals settle it once. A refused overtime settles as type 1,
// where a refused revive gives type 2.
TEST_F(ResultsTest, AWatchedOvertimeVideoAddsThirtySecondsAndARefusalEndsAsATimeOut) {
    auto& offer = *WindowManage::Instance().getWindow<UIContinue>();
    offer.Show();
    shot("overtime");
    offer.videoAnswer(true);
    offer.videoAnswer(true);
    EXPECT_FALSE(offer.IsShow());
    EXPECT_EQ(GameConfig::recoveryTime, UIContinue::extraSeconds);
    EXPECT_FALSE(GameConfig::OnGameOver);

    offer.Show();
    offer.btnCallBack_noBtn();
    offer.btnCallBack_noBtn();
    EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "settlement 1 1 0"));
}

/// The same, with the game's own advert card standing in for the video service.
class OfferVideoTest : public ResultsTest {
protected:
    OfferVideoTest() {
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        GameEvents::OnGamePauseRecovery.subscribe(&player, [this](int timer) {
            if (timer >= 0) resumes.push_back(timer);
        });
    }
    // A derived destructor runs before those of its bases, so the scene quits while the player and
    // the windows' set-up are still there.
    ~OfferVideoTest() override { Scene::quit(); }

    std::vector<int> resumes;
};

// One video is watched for each offer, whatever is pressed meanwhile, and each grant resumes the
// match once: with 0 after a revive and with the extra seconds after an overtime.
TEST_F(OfferVideoTest, PressingAcceptAgainOrRefusingWhileTheVideoPlaysChangesNothing) {
    auto& revive = *WindowManage::Instance().getWindow<UIRevive>();
    revive.Show();
    revive.btnCallBack_goonBtn();
    revive.btnCallBack_goonBtn();
    revive.btnCallBack_noBtn();
    watchVideo();
    EXPECT_THAT(resumes, ElementsAre(0));
    EXPECT_FALSE(revive.IsShow());

    auto& overtime = *WindowManage::Instance().getWindow<UIContinue>();
    overtime.Show();
    overtime.btnCallBack_goonBtn();
    overtime.btnCallBack_goonBtn();
    overtime.btnCallBack_noBtn();
    watchVideo();
    EXPECT_THAT(resumes, ElementsAre(0, UIContinue::extraSeconds));
    // The seconds are added to what recoveryTime holds, and the revive offer leaves -1 there, so
    // the sum is one less than extraSeconds.
    EXPECT_EQ(GameConfig::recoveryTime, -1 + UIContinue::extraSeconds);
    EXPECT_FALSE(GameConfig::OnGameOver);
    // Longer than a whole countdown, so a countdown that had survived the grant would have refused
    // by now.
    Scene::runFor(OfferWindow::countdownSeconds + 1);
    EXPECT_TRUE(screens.take().empty()) << "no refusal, and no result, follows a granted offer";
}

// Accepting cannot start a video here, because another one is still waiting for its answer. The
// offer must neither take that answer for its own nor stay open for good.
TEST_F(OfferVideoTest, WhileAnotherVideoIsUnansweredTheOfferCountsDownAndRefuses) {
    bool earlierAnswered = false;
    OvraGlogbal::Instance()->ShowReward("elsewhere", false, [&](bool) { earlierAnswered = true; });
    ASSERT_TRUE(isVideoPending());

    auto& revive = *WindowManage::Instance().getWindow<UIRevive>();
    revive.Show();
    revive.btnCallBack_goonBtn();
    // The earlier video plays out; then the offer's own countdown goes on from where it was.
    for (int i = 0; i < 40 && isVideoPending(); ++i) Scene::runFor(0.25);
    ASSERT_TRUE(earlierAnswered);
    Scene::runFor(OfferWindow::countdownSeconds + 0.5);
    EXPECT_FALSE(revive.IsShow()) << "the countdown ran on and refused";
    EXPECT_THAT(screens.take(), ElementsAre("battle mode false", "settlement 2 1 0"));
    EXPECT_THAT(resumes, testing::IsEmpty());
}

// The settlement opens over a waiting offer, which must close without a settlement of its own. The
// long run afterwards would let a countdown that was still going refuse and add to the log.
TEST_F(ResultsTest, AResultOpeningWithdrawsAPendingOfferAndItsLateAnswer) {
    auto& offer = *WindowManage::Instance().getWindow<UIRevive>();
    offer.Show();
    UISettlement& window = settle(1, 1);
    EXPECT_FALSE(offer.IsShow());
    EXPECT_TRUE(window.IsShow());
    offer.videoAnswer(true);
    offer.videoAnswer(false);
    EXPECT_TRUE(screens.take().empty());
    EXPECT_EQ(GameConfig::recoveryTime, -1);
    Scene::runFor(OfferWindow::countdownSeconds + 1);
    EXPECT_TRUE(screens.take().empty());

    // Nor does a new offer open once the match is decided.
    auto& overtime = *WindowManage::Instance().getWindow<UIContinue>();
    overtime.Show();
    EXPECT_FALSE(overtime.IsShow());
    overtime.videoAnswer(true);
    EXPECT_EQ(GameConfig::recoveryTime, -1);
}

// Experience of 250 opens the carnival, and a bar at 0.9 is near enough to the top for one match
// to fill it. The sparkle must be off when the window opens and on once the bar is full.
TEST_F(ResultsTest, OpeningLightsTheDialPopsTheResultAndAFillingBarSparkles) {
    user.setSegmentExp(250);
    user.setCarnivalProgress(0.9f);
    RoleManage::decideEnding();
    auto& window = *WindowManage::Instance().getWindow<UISettlement>();
    // Lit by hand first, so that the check below shows Show() switching them off and not just
    // finding them off.
    for (const Handle<Node>& dark : window.Handdark) dark->setActive(true);
    window.Show(1, 1, false);
    ASSERT_THAT(window.Handlight, testing::SizeIs(5));
    ASSERT_THAT(window.Handdark, testing::SizeIs(1));
    for (const Handle<Node>& light : window.Handlight) EXPECT_TRUE(light->activeSelf());
    EXPECT_FALSE(window.Handdark.front()->activeSelf());
    auto& entrance = window.node().child("OverUnit").get<Animation>();
    EXPECT_EQ(entrance.current(), "OverUnit");
    EXPECT_TRUE(entrance.isPlaying());
    ASSERT_TRUE(window.growUpEff);
    EXPECT_FALSE(window.growUpEff->activeSelf());
    Scene::runFor(UISettlement::incomeAfter - UISettlement::panelDelay +
                  0.1);  // The segment bar, then the carnival bar.
    EXPECT_TRUE(window.growUpEff->activeSelf());
    EXPECT_TRUE(window.growUpEff->get<ParticleSystem>().isEmitting());
    shot("carnival-full");
}

// Everything matches the offer that has to be paid for with a video, except for the purchase,
// which must swap icon_1 for icon_2.
TEST_F(ResultsTest, WithoutAdvertsTheCarnivalOfferIsMarkedFree) {
    user.setSegmentExp(250);
    user.setCarnivalProgress(0.9f);
    user.setIsBuySvip(true);
    UISettlement& window = settle(1, 1);
    ASSERT_TRUE(window.node().child("OverUnit/Btns/CarnivalBtn").activeSelf());
    EXPECT_FALSE(window.node().child("OverUnit/Btns/CarnivalBtn/icon_1").activeSelf());
    EXPECT_TRUE(window.node().child("OverUnit/Btns/CarnivalBtn/icon_2").activeSelf());
}

// The battle's income has to wait until both bonus matches are played. gotoCarnivalNumber counts
// them down from 2 to 0, and each one loads the battle's own map 2 in boss mode. The income worked
// out before them must be the sum paid in the end, and the bar is then empty again.
TEST_F(ResultsTest, AFullCarnivalBarOffersTwoBonusMatchesThenPaysTheBattlesIncome) {
    user.setSegmentExp(250);  // Star 2: the carnival is open.
    ASSERT_TRUE(user.alreadyCarnival());
    user.setCarnivalProgress(0.9f);
    GameConfig::thisGameMapId = 2;
    UISettlement& window = settle(1, 1);
    ASSERT_FALSE(window.incomePanelShown());
    EXPECT_TRUE(window.node().child("OverUnit/Btns/CarnivalBtn").activeSelf());
    EXPECT_TRUE(window.node().child("OverUnit/Btns/CarnivalBtn/icon_1").activeSelf()) << "a video to watch";
    ASSERT_TRUE(window.growUpEff);
    EXPECT_FALSE(window.growUpEff->activeSelf()) << "the full bar's sparkle goes as the offer comes";
    EXPECT_FALSE(window.node().child("OverUnit/Btns/CarnivalBtn/icon_2").activeSelf());
    EXPECT_EQ(GameConfig::gotoCarnivalNumber, UISettlement::carnivalPlays);
    EXPECT_FLOAT_EQ(
        window.node().child("OverUnit/CarnivalMode/Complete/CarnivalBarBg/CarnivalFloor/CarnivalTs").localPosition().y,
        UISettlement::carnivalMarkY(1));
    shot("carnival");
    const BigInt income = window.thisGameIncome;
    const BigInt before = user.money();

    for (int play = 1; play <= UISettlement::carnivalPlays; ++play) {
        window.startCarnival();
        window.startCarnival();  // A second answer starts nothing more.
        EXPECT_FALSE(window.IsShow());
        EXPECT_TRUE(GameConfig::isBossMode);
        EXPECT_EQ(user.carnivalStartNumber(), play);
        EXPECT_EQ(GameConfig::gotoCarnivalNumber, UISettlement::carnivalPlays - play);
        GameConfig::OnGameOver = false;
        // Coming back from a bonus match opens the settlement with the last argument true. After
        // the first return the income panel stays away, and after the second it comes.
        window.Show(0, 0, true);
        Scene::runFor(UISettlement::panelDelay + 1);
        EXPECT_EQ(window.incomePanelShown(), play == UISettlement::carnivalPlays) << play;
    }
    EXPECT_THAT(maps, ElementsAre(2, 2));
    EXPECT_EQ(window.thisGameIncome, income);
    window.btnCallBack_one();
    EXPECT_EQ(user.money(), before + income);
    EXPECT_FLOAT_EQ(user.carnivalProgress(), 0);
}

/// A player whose first login lies some whole days back.
class FirstLoginLink : public GameLink {
public:
    // The extra 60 seconds put the login safely past the whole number of days: 1 gives a day and a
    // minute ago, 0 gives a minute ago. The link installs itself here and is uninstalled in its
    // destructor, so its life sets how long the record is in force.
    explicit FirstLoginLink(int daysAgo) {
        record_.playerFristLoginDay = WallClock::unixSeconds() - daysAgo * 86'400 - 60;
        install(this);
    }
    ~FirstLoginLink() override { install(nullptr); }
    AnalyticsRecord analyticsRecord() override { return record_; }
    void setAnalyticsRecord(const AnalyticsRecord& record) override { record_ = record; }

private:
    AnalyticsRecord record_;
};

// The prompt is asked for only when a day has passed, the player has not answered and it has not
// been shown today. The carnival mark is hidden while the prompt is up and returns when it closes,
// except with a full bar, where it stays hidden.
TEST_F(ResultsTest, TheRatingPromptOpensOverTheResultOnceADayFromTheSecondDayAndGivesTheMarkBack) {
    struct Case {
        const char* name;
        int daysAgo;
        bool answered;
        bool shownToday;
        float carnival;
        bool asked;
        bool markAfter;
    };
    user.setSegmentExp(250);  // Star 2: the carnival bar is shown.
    for (const Case& one :
         {Case{"a day on", 1, false, false, 0, true, true}, Case{"the first day", 0, false, false, 0, false, true},
          Case{"answered", 3, true, false, 0, false, true}, Case{"shown today", 3, false, true, 0, false, true},
          Case{"a full bar", 3, false, false, 0.99f, true, false}}) {
        // Lives for one round of the loop, so the old link is uninstalled before the next round
        // installs its own.
        FirstLoginLink link(one.daysAgo);
        user.setIsFeedbacked(one.answered);
        user.setTodayOpenFeedbacked(one.shownToday);
        user.setCarnivalProgress(one.carnival);
        GameConfig::gotoCarnivalNumber = 0;
        // Empties the log, so the count below sees only the prompts of this case.
        screens.take();
        UISettlement& window = settle(1, 1);
        const Node& mark = window.node().child("OverUnit/CarnivalMode/Complete/CarnivalBarBg/CarnivalFloor/CarnivalTs");
        const bool asked = std::ranges::count(screens.take(), std::string("rating")) == 1;
        EXPECT_EQ(asked, one.asked) << one.name;
        if (asked) {
            EXPECT_FALSE(mark.activeSelf()) << one.name;
            screens.onRatingClosed();
        }
        EXPECT_EQ(mark.activeSelf(), one.markAfter) << one.name;
        window.btnCallBack_one();
        window.btnCallBack_skinOver();
        GameConfig::OnGameOver = false;
        Scene::runFor(0.5);
    }
}

}  // namespace
