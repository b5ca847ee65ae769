#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>
#include <tuple>

#include "ServiceFrames.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "services/GameLink.h"
#include "services/adverts/AfterVideo.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/adverts/ZelAdsPlugin.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/standins/StandInNative.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"

namespace {

using testing::ElementsAre;

/// The game's side of the adverts, writing down what happened in order.
struct Recorder : GameLink, AnalyticsSink {
    void countVideoWatched() override { log.push_back("counted"); }
    void showToast(const std::string& key) override { log.push_back("toast " + key); }
    bool isHaveKing() override { return king; }
    bool isHaveNoAds() override { return svip; }
    int dailyPushVip() override { return vipLeft; }
    void setDailyPushVip(int left) override { vipLeft = left; }
    void queueVipOffer() override { log.push_back("vip offer"); }
    // Keeps only the advert events, each with its position. Such an event must carry ad_position
    // as a string, or the lookup throws and the test fails.
    void send(const std::string&, const std::string& eventName, const AnalyticsProperties& properties) override {
        if (eventName.starts_with("qd_ad"))
            log.push_back(eventName + " " + std::get<std::string>(properties.at("ad_position")));
    }

    std::vector<std::string> log;
    bool king = false;
    bool svip = false;
    int vipLeft = 0;
};

class ServicesAdverts : public testing::Test {
protected:
    void start(bool advertsReady = true) {
        GameWindow::requireContext();
        startTexts();
        Config::overlayText(advertsReady ? R"({"standIns":{"advertsReady":1}})" : R"({"standIns":{"advertsReady":0}})");
        StandIns::install(StandIns::Pace::Lockstep);
        GameLink::install(&game);
        AnalyticsSink::install(&game);
        OvraGlogbal::Instance()->Init();
        frame();
    }
    // The scene quits while the links still stand. They are then taken away because they point at
    // game, which dies with the fixture.
    void TearDown() override {
        Scene::quit();
        GameLink::install(nullptr);
        AnalyticsSink::install(nullptr);
    }

    /// `frames` counts the frames that have ended.
    void frame() {
        Scene::runFrame(1.0 / 60);
        ++frames;
    }
    /// Frames until the card is open; false if it never opens.
    bool untilCardOpens() {
        for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) frame();
        return UIAdCard::instance().isOpen();
    }
    // Raises the button's click directly, without going through a touch on the screen.
    void tapClose() { UIAdCard::instance().child<Button>("Window/CloseBtn").onClick.raise(); }

    Recorder game;
    int frames = 0;
};

TEST_F(ServicesAdverts, AWatchedVideoAnswersTrueOnceInTheFrameAfterItClosed) {
    start();
    std::vector<std::pair<bool, int>> answers;
    ASSERT_TRUE(OvraGlogbal::Instance()->ShowReward("revive", false, [&](bool watched) {
        // If the card closes in frame 200, the callback runs during frame 201 with frames still at
        // 200, so the 1 is added to name the right frame.
        answers.emplace_back(watched, frames + 1);  // the frame under way
        game.log.push_back("answered");
    }));
    ASSERT_TRUE(untilCardOpens());
    const double gameTime = Clock::time();
    int closedIn = -1;
    // Six seconds of frames, ample for the video to end by itself. The loop goes on after the
    // close so that a second answer would be caught.
    for (int i = 0; i < 60 * 6; ++i) {
        frame();
        if (closedIn < 0 && !UIAdCard::instance().isOpen()) closedIn = frames;
    }
    ASSERT_GT(closedIn, 0);
    // The video may not end before three seconds' worth of frames have passed.
    EXPECT_GE(closedIn, 60 * 3);
    EXPECT_THAT(answers, ElementsAre(std::pair(true, closedIn + 1)));
    // The watch is counted before the end is reported, and the caller hears last.
    EXPECT_THAT(game.log, ElementsAre("qd_ad_show revive", "counted", "qd_ad_show_end revive", "answered"));
    EXPECT_LT(gameTime, Clock::time());
}

TEST_F(ServicesAdverts, AVideoClosedEarlyAnswersFalseAndHoldsGameTimeMeanwhile) {
    start();
    std::vector<bool> answers;
    OvraGlogbal::Instance()->ShowReward("overtime", false, [&](bool watched) { answers.push_back(watched); });
    ASSERT_TRUE(untilCardOpens());
    const double gameTime = Clock::time();
    // Two seconds, short of the video's end, so it is the tap that closes the card.
    for (int i = 0; i < 60 * 2; ++i) frame();
    // Exact equality: game time stands still while the card is open, it does not merely slow down.
    EXPECT_EQ(Clock::time(), gameTime);
    tapClose();
    for (int i = 0; i < 60 * 3; ++i) frame();
    EXPECT_THAT(answers, ElementsAre(false));
    // There is no "counted" here, as a video left early does not count as watched.
    EXPECT_THAT(game.log, ElementsAre("qd_ad_show overtime", "qd_ad_show_end overtime"));
    EXPECT_GT(Clock::time(), gameTime);
}

// A touch may land on a node deep inside the card, so this climbs the parents from the node
// itself. With no node hit, the answer is false.
bool isOnTheCard(const Node* node) {
    for (; node; node = node->parent())
        if (node->name() == "AdvertCard") return true;
    return false;
}

TEST_F(ServicesAdverts, TheCardTakesEveryTouchWhileItIsOpen) {
    start();
    Node& screen = Node::create("Screen");
    screen.add<Canvas>();
    Node& lobby = Template::parse(R"(<Node name="Lobby" component="Image" takesTouches="true" anchor="fill"/>)")
                      .instantiate(&screen);
    frame();
    const std::vector<Vec2> points = {{270, 480}, {10, 10}, {530, 950}, {270, 900}};
    // Shows first that the lobby takes the touch at each point. Otherwise the check below would
    // pass even if nothing there could be touched.
    for (Vec2 point : points) EXPECT_EQ(Pointer::hitTest(point), &lobby);
    OvraGlogbal::Instance()->ShowReward("revive", false, [](bool) {});
    ASSERT_TRUE(untilCardOpens());
    frame();
    for (Vec2 point : points) EXPECT_TRUE(isOnTheCard(Pointer::hitTest(point))) << point.x << "," << point.y;
}

TEST_F(ServicesAdverts, TheCardIsDrawnOverTheGameDuringAVideo) {
    start();
    Node& screen = Node::create("Screen");
    screen.add<Canvas>();
    Template::parse(R"(<Node name="Lobby" component="Image" picture="Theme/White" color="#3aa0e0" anchor="fill"/>)")
        .instantiate(&screen);
    frame();
    const Snapshot before = Renderer::capture();
    const glm::ivec2 middle = before.size / 2;
    const glm::ivec2 corner{4, 4};
    // The lobby is one flat colour, so whatever differs between the middle and the corner later
    // comes from the card.
    ASSERT_EQ(before.at(middle), before.at(corner));

    OvraGlogbal::Instance()->ShowReward("revive", false, [](bool) {});
    ASSERT_TRUE(untilCardOpens());
    // A second and a half: long enough for the card to be fully shown, and short enough that the
    // video is still running.
    for (int i = 0; i < 90; ++i) frame();
    ASSERT_TRUE(UIAdCard::instance().isOpen());
    // Scripts find the card, as every window, by its class's name.
    EXPECT_EQ(UIAdCard::instance().node().name(), "UIAdCard");
    const Snapshot during = Renderer::capture();
    if (const char* folder = std::getenv("GULPMAW_SHOTS"))
        Renderer::screenshot(std::filesystem::path(folder) / "advert-card.png");
    // The card stands in the middle, and the game around it is dimmed, not hidden.
    EXPECT_NE(during.at(middle), before.at(middle));
    EXPECT_NE(during.at(corner), before.at(corner));
    EXPECT_NE(during.at(corner), Color::black());
    // The card's picture of a fish has many colours; a blank card would have few.
    std::set<std::tuple<int, int, int>> colours;
    // Samples every third pixel in a block just below the middle, half the screen wide and a
    // quarter high. Colours are turned into whole numbers so that the set can order and compare
    // them.
    for (int y = middle.y; y < middle.y + before.size.y / 4; y += 3) {
        for (int x = middle.x - before.size.x / 4; x < middle.x + before.size.x / 4; x += 3) {
            const Color c = during.at({x, y});
            colours.emplace(int(c.r * 255), int(c.g * 255), int(c.b * 255));
        }
    }
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(ServicesAdverts, WithNoVideoTheAnswerIsFalseAtOnceWithAToast) {
    start(false);
    std::vector<bool> answers;
    // The callback runs inside the call, before any frame, and the false returned says that no
    // video started. The frames below make sure that neither a second answer nor a card comes
    // later.
    EXPECT_FALSE(OvraGlogbal::Instance()->ShowReward("", false, [&](bool watched) { answers.push_back(watched); }));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(game.log, ElementsAre("qd_ad_show_end ", "toast ui_Prompt_1"));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(UIAdCard::instance().isOpen());
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(ServicesAdverts, AfterVideoGrantsOnceAndNotForADeadCaller) {
    start();
    Node& window = Node::create("Window");
    int granted = 0;
    int refused = 0;
    afterVideo(
        &window, "rarebox", [&] { ++granted; }, [&] { ++refused; });
    // Asking again while the first video is pending must not lead to a second grant.
    afterVideo(
        &window, "rarebox", [&] { ++granted; }, [&] { ++refused; });
    EXPECT_TRUE(isVideoPending());
    ASSERT_TRUE(untilCardOpens());
    for (int i = 0; i < 60 * 6; ++i) frame();
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(isVideoPending());

    afterVideo(
        &window, "rarebox", [&] { ++granted; }, [&] { ++refused; });
    ASSERT_TRUE(untilCardOpens());
    // The window goes while its video is still playing. Neither callback may run after that, since
    // both belong to a caller that no longer exists; granted stays at 1 and refused at 0.
    window.destroy();
    for (int i = 0; i < 60 * 6; ++i) frame();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(refused, 0);

    // A video asked for elsewhere takes the answer, and leaves nothing waiting.
    Node& another = Node::create("Another");
    afterVideo(
        &another, "rarebox", [&] { ++granted; }, [&] { ++refused; });
    OvraGlogbal::Instance()->ShowReward("turntable", false, [](bool) {});
    for (int i = 0; i < 60 * 6; ++i) frame();
    EXPECT_FALSE(isVideoPending());

    game.svip = true;
    // A player without adverts gets the grant at once, with no frame run in between. No window and
    // no refusal callback are needed for it.
    afterVideo(nullptr, "rarebox", [&] { ++granted; });
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(std::ranges::count(game.log, "counted"), 4);
}

/// An advert library that always has a video and lets the test report for it, from a thread of its own.
struct ScriptedLibrary : StandInClass {
    NativeValue callStatic(const std::string& method, const NativeArgs& args) override {
        // Keeps the listener that the plugin registers, through which report later speaks.
        if (method == "setZelAdsRewardedVideoListener")
            rewardListener = arg<std::shared_ptr<NativeProxy>>(args, 0, method);
        if (method == "isRewardLoad" || method == "isInterLoad") return true;
        return {};
    }
    void report(const std::vector<std::string>& methods) {
        // The reports come from another thread, as they can from a real library. Joining at once
        // means that all of them have been made when report returns, and that the captured
        // references outlive the thread.
        std::thread([&] {
            for (const std::string& method : methods) rewardListener->invoke(method, {});
        }).join();
    }
    std::shared_ptr<NativeProxy> rewardListener;
};

TEST_F(ServicesAdverts, TwoClosesBeforeTheNextFrameDeliverOneAnswer) {
    auto library = std::make_shared<ScriptedLibrary>();
    Config::overlayText(R"({"standIns":{"advertsReady":1}})");
    StandIns::install(StandIns::Pace::Free);
    dynamic_cast<StandInNative&>(NativeBridge::current()).add(ZelAdsPlugin::ClassPath, library);
    GameLink::install(&game);
    AnalyticsSink::install(&game);
    OvraGlogbal::Instance()->Init();
    frame();
    ASSERT_TRUE(library->rewardListener);

    std::vector<bool> answers;
    ASSERT_TRUE(
        OvraGlogbal::Instance()->ShowReward("luckytime", false, [&](bool watched) { answers.push_back(watched); }));
    library->report({"onRewardedVideoCompleted", "onRewardedVideoClosed", "onRewardedVideoClosed"});
    // The reports have all been made by now, yet nothing has been answered: they wait for a frame,
    // so the game's callback does not run on the library's thread.
    EXPECT_TRUE(answers.empty());
    for (int i = 0; i < 3; ++i) frame();
    // The completion came before the closes, so the one answer is true.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(std::ranges::count(game.log, "counted"), 1);

    // Once delivered, the next close is a new answer.
    library->report({"onRewardedVideoClosed"});
    frame();
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(ServicesAdverts, EverySecondInterstitialOffersVipWhileOffersAreLeft) {
    start();
    game.vipLeft = 1;
    // Returns whether the card opened, and leaves the assertion to the caller, because ASSERT
    // macros return void and cannot stand in a lambda that returns a value.
    const auto watchBreak = [&] {
        OvraGlogbal::Instance()->ShowInter();
        if (!untilCardOpens()) return false;
        tapClose();
        for (int i = 0; i < 3; ++i) frame();
        return true;
    };
    ASSERT_TRUE(watchBreak());
    EXPECT_EQ(game.appearInterNumber(), 1);
    // An interstitial is neither counted as a watched video nor reported as a qd_ad event, so the
    // log holds nothing but VIP offers.
    EXPECT_THAT(game.log, ElementsAre());
    ASSERT_TRUE(watchBreak());
    EXPECT_THAT(game.log, ElementsAre("vip offer"));
    EXPECT_EQ(game.vipLeft, 0);
    ASSERT_TRUE(watchBreak());
    ASSERT_TRUE(watchBreak());
    // With no offers left, the fourth break passes without one. The number reads 2 after four
    // breaks, so it is not a running total.
    EXPECT_EQ(game.appearInterNumber(), 2);
    EXPECT_THAT(game.log, ElementsAre("vip offer"));

    // With isHaveKing true, the request is dropped and no card opens.
    game.king = true;
    OvraGlogbal::Instance()->ShowInter();
    EXPECT_FALSE(untilCardOpens());
}

}  // namespace
