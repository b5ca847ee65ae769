/*
 * Checks what the offline window offers for an absence, and how collecting, watching a video,
 * spending gems or closing changes the player's money. Amounts are in hundredths of a gold, so the
 * fixture's 1000 is 10 gold a second and its 50000 is 500 gold. The ReceiveOffLine flag marks an
 * absence as paid and keeps it from being paid twice. Collecting or closing raises OnPushRun,
 * counted in queueRuns, so that the pop-up queue can go on.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppScreens.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/core/Config.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSuffix.h"
#include "framework/data/rows/DTalent.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/popups/PushManage.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"
#include "support/RulesProfile.h"
#include "support/ShippedTexts.h"
#include "ui/lobby/UIOffLine.h"

namespace {

/// The offline window from its template over a player away two hours of a three-hour cap, earning 10 gold a second,
/// with 500 gold of luck-time income stored and videos that load.
class UIOffLineTest : public RulesProfile {
protected:
    static constexpr int away = 2 * 3600;

    UIOffLineTest() {
        GameWindow::requireContext();
        useShippedTablesAndTexts();
        std::vector<DTalent> talents(8);
        for (int id = 1; id <= 8; ++id) talents[id - 1].id = id;
        DataManage::Instance().cacheTable("DTalent", talents);
        std::vector<DSuffix> suffixes(2);
        for (int id : {1, 2}) {
            suffixes[id - 1].id = id;
            suffixes[id - 1].Indes = 3 * id;
            suffixes[id - 1].Order = id == 1 ? "K" : "M";
        }
        DataManage::Instance().cacheTable("DSuffix", suffixes);
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        load();
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        window = &Template::load("UIWindow/UIOffLine")->instantiate(&screen).get<UIOffLine>();
        GameEvents::OnPushRun.subscribe(window, [this] { ++queueRuns; });
        user.setOfflineRevenueTime(away);
        user.setLuckTimeIncome("50000");
        // The cap is half an hour plus the talent value in hours: 0.5 + 2.5 gives 10800 s, above
        // the 7200 s away, so nothing is cut off.
        user.getTalentData(4).talentValue = 2.5f;  // three hours of cap
        GameConfig::allPerSecondIncome = BigInt(1000.0);
    }
    ~UIOffLineTest() override {
        // The income is static and outlives the fixture, so it goes back to zero for the tests
        // that follow.
        GameConfig::allPerSecondIncome = BigInt();
        Scene::quit();
    }

    // Raises the click directly, without a pointer, so a button can be pressed even after its
    // window has closed.
    void press(std::string_view part) {
        window->child<Button>("Window/Bg/Content/" + std::string(part)).onClick.raise();
    }
    /// Runs frames until the advert card opened; false if it never does.
    bool untilVideoShows() {
        for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
        return UIAdCard::instance().isOpen();
    }
    void runSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Scene::runFrame(1.0 / 60);
    }

    // The frames run in any case, but a picture is written only where GULPMAW_SHOTS names a
    // folder.
    void shot() {
        Scene::runFor(0.4);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / "lobby-offline.png");
    }

    UIOffLine* window = nullptr;
    int queueRuns = 0;
};

TEST_F(UIOffLineTest, TheOfferIsTheCappedAbsenceTimesTheIncomePlusTheLuckTimeIncome) {
    struct Case {
        float talent;
        int seconds;
        double offer;
        bool capped;
    };
    // Cap 1800 s at talent 0 and 7200 s at 1.5; an absence of exactly the cap counts as capped.
    const Case cases[] = {{0, away, 1850000, true}, {1.5f, away, 7250000, true}, {1.5f, 3600, 3650000, false}};
    // The stored luck-time income of 50000 comes on top of 1000 a second: 1800 x 1000 + 50000 =
    // 1850000, 7200 x 1000 + 50000 = 7250000, 3600 x 1000 + 50000 = 3650000. In the last case the
    // absence is below the 7200 s cap, so the label must not mention a limit.
    for (const Case& c : cases) {
        user.getTalentData(4).talentValue = c.talent;
        user.setOfflineRevenueTime(c.seconds);
        window->show();
        EXPECT_EQ(window->offer(), BigInt(c.offer)) << c.talent << " " << c.seconds;
        const std::string& said = window->child<Label>("Window/Bg/Content/Num").text();
        EXPECT_EQ(said.find("limit") != std::string::npos, c.capped) << said;
        window->close();
    }
    GameConfig::allPerSecondIncome = BigInt();
    window->show();
    EXPECT_EQ(window->offer(), BigInt(50000.0));
}

TEST_F(UIOffLineTest, CollectingPaysOnceClosesAndLetsTheQueueGoOn) {
    const BigInt before = user.money();
    window->show();
    shot();
    press("Receive");
    EXPECT_EQ(user.money().ToString(), (before + BigInt(7250000.0)).ToString());
    EXPECT_TRUE(user.ReceiveOffLine());
    EXPECT_EQ(user.getLuckTimeIncome(), BigInt());
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(queueRuns, 1);

    press("Receive");
    press("DiamButton");
    EXPECT_EQ(user.money().ToString(), (before + BigInt(7250000.0)).ToString());
}

TEST_F(UIOffLineTest, AnAbsenceAlreadyPaidOpensNothingAndTheQueueGoesOn) {
    const BigInt before = user.money();
    // With the flag set beforehand, show() must not leave the window open, yet it still has to
    // raise OnPushRun, or the queue would wait for a window that never appears.
    user.setReceiveOffLine(true);
    window->show();
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(queueRuns, 1);
    press("Receive");
    EXPECT_EQ(user.money().ToString(), before.ToString());
}

TEST_F(UIOffLineTest, ClosingLeavesTheIncomeUnpaidForTheGoldCounter) {
    window->show();
    press("Later");
    EXPECT_FALSE(window->IsShow());
    EXPECT_FALSE(user.ReceiveOffLine());
    EXPECT_EQ(queueRuns, 1);
    window->show();
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(window->offer(), BigInt(7250000.0));
}

TEST_F(UIOffLineTest, AVideoWatchedToItsEndPaysThreefoldAndOneClosedEarlyPaysNothing) {
    const BigInt before = user.money();
    window->show();
    press("ADButton/ADButton");
    ASSERT_TRUE(untilVideoShows());
    UIAdCard::instance().child<Button>("Window/CloseBtn").onClick.raise();
    // Three seconds give a late answer from the closed card time to arrive before the money is
    // compared.
    runSeconds(3);
    EXPECT_EQ(user.money().ToString(), before.ToString());
    EXPECT_TRUE(window->IsShow());
    EXPECT_FALSE(user.ReceiveOffLine());

    press("ADButton/ADButton");
    ASSERT_TRUE(untilVideoShows());
    runSeconds(6);
    EXPECT_EQ(user.money().ToString(), (before + BigInt(3 * 7250000.0)).ToString());
    EXPECT_FALSE(window->IsShow());
}

TEST_F(UIOffLineTest, GemsTripleOnlyWithThreeHundredOfThem) {
    const BigInt before = user.money();
    // One gem short changes neither money nor gems and leaves the window open, so the second press
    // needs no new show(). With exactly trebleGems the balance goes to 0.
    user.setDiamonds(UIOffLine::trebleGems - 1);
    window->show();
    press("DiamButton");
    EXPECT_EQ(user.money().ToString(), before.ToString());
    EXPECT_EQ(user.diamonds(), UIOffLine::trebleGems - 1);
    EXPECT_TRUE(window->IsShow());

    user.setDiamonds(UIOffLine::trebleGems);
    press("DiamButton");
    EXPECT_EQ(user.money().ToString(), (before + BigInt(3 * 7250000.0)).ToString());
    EXPECT_EQ(user.diamonds(), 0);
}

TEST_F(UIOffLineTest, TheQueueOpensItAndMovesOnOnceTheAbsenceIsPaid) {
    AppScreens game;
    Screens::install(&game);
    // The loader hands out the window the fixture built, whichever name is asked for, so the
    // assertions watch the same one the queue opens.
    WindowManage::Instance().setWindowLoader([this](const std::string&) { return window; });
    GameConfig::theGameCanPush = true;
    const BigInt before = user.money();

    PushManage::Instance()->addPushConcent(PushData(PushId::OfflineIncome));
    Scene::runFor(1.2);
    ASSERT_TRUE(window->IsShow());
    press("Receive");
    // A second entry, queued before the payment, offers nothing.
    PushManage::Instance()->addPushConcent(PushData(PushId::OfflineIncome));
    Scene::runFor(1.2);
    EXPECT_FALSE(window->IsShow());
    EXPECT_TRUE(PushManage::Instance()->GetPushCount());
    EXPECT_EQ(user.money(), before + BigInt(7250000.0));
    // The object game is local to this test, so the fixture's screens take its place before it is
    // destroyed.
    Screens::install(&screens);
}

}  // namespace
