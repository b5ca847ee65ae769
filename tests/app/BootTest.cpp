#include <gmock/gmock.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include "app/GameRoot.h"
#include "app/Loading.h"
#include "app/StartOptions.h"
#include "battle/results/UICarnivalOver.h"
#include "battle/results/UILiveOver.h"
#include "battle/results/UISettlement.h"
#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/windows/WindowManage.h"

#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/ServiceCalls.h"
#include "game/popups/OneKeyBuyManage.h"
#include "game/popups/PushData.h"
#include "game/record/DataStorageHelper.h"
#include "game/record/RecordOverlay.h"
#include "game/record/UserData.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"
#include "services/web/UIrenzhen.h"
#include "support/TempFolder.h"
#include "ui/lobby/UIOffLine.h"
#include "ui/partyresult/UIPartyOver.h"

namespace {

/// Long enough for the tables and the record to load, and for the first map to be handed over.
constexpr double untilTheLobby = 3;
/// Past the first frame and the preload, still short of the data's load.
constexpr double beforeTheData = 0.5;

/// The game started as the player starts it, on a profile of its own, with the frames in the test's hands.
class AppBoot : public testing::Test {
protected:
    void prepare() { GameRoot::prepare(StartOptions{.profile = profile.path()}, StandIns::Pace::Lockstep); }
    void enter() {
        GameWindow::requireContext();
        GameEvents::OnLoaded.subscribeForever([this](int mapId) {
            handedOver.push_back(mapId);
            recordReadyAtHandOver.push_back(UserData::Manage().isLoaded());
        });
        GameRoot::enterFirstScene();
    }
    void finish() {
        if (std::exchange(running, false)) GameRoot::finish();
    }
    void TearDown() override { finish(); }

    /// What the profile holds under a stored setting, read afresh from the file.
    std::string storedAfterwards(const char* key) {
        Settings::open(profile.path());
        std::string text = Settings::getString(key, "");
        Settings::close();
        return text;
    }

    TempFolder profile;
    bool running = true;
    std::vector<int> handedOver;
    std::vector<bool> recordReadyAtHandOver;
};

TEST_F(AppBoot, AFirstRunAsksForTheBattleMapWithNoOpponentsAndHasItsDataBeforeTheHandOver) {
    prepare();
    enter();
    Scene::runFrame(1.0 / 60);
    const Loading& loading = *Loading::load();
    EXPECT_EQ(loading.requestedMap(), 1001);
    EXPECT_EQ(MyGlobal::FirstGame(), 0);

    Scene::runFor(beforeTheData);
    // The first step has finished: the run counts as played even if the player leaves now.
    EXPECT_EQ(MyGlobal::FirstGame(), 1);
    EXPECT_TRUE(loading.node().active());
    EXPECT_FALSE(loading.node().child("MatchUnit").activeSelf());
    EXPECT_FALSE(UserData::Manage().isLoaded());

    Scene::runFor(untilTheLobby);
    EXPECT_THAT(recordReadyAtHandOver, testing::ElementsAre(true));
    EXPECT_FALSE(loading.node().active());
    // The developer's panel ships switched off, and starting the game does not switch it on.
    EXPECT_FALSE(Scene::require("Main/MainCanvas/GMButtons").activeSelf());
}

TEST_F(AppBoot, EveryChineseOfTheDeviceIsReadInTraditionalCharacters) {
    Device::current().locale = "zh_CN";
    prepare();
    enter();
    EXPECT_EQ(LocalizationHelper::CurrentLanguage(), Language::ChineseTraditional);
}

TEST_F(AppBoot, ALaterStartGoesToTheLobby) {
    prepare();
    MyGlobal::setFirstGame(1);
    enter();
    Scene::runFrame(1.0 / 60);
    EXPECT_EQ(Loading::load()->requestedMap(), 1);
    Scene::runFor(untilTheLobby);
    EXPECT_THAT(handedOver, testing::ElementsAre(1));
    EXPECT_EQ(Scene::name(), "Map_1");
    // The lobby's scene came in without taking the root object or the match's role holders away.
    EXPECT_TRUE(Scene::find("Main/MainCanvas/Loading"));
    EXPECT_TRUE(Scene::find("GameScenes/Roles"));
}

TEST_F(AppBoot, TheLoadingScreenReadsEveryWindowAndTheHandbooksSetAhead) {
    prepare();
    MyGlobal::setFirstGame(1);
    enter();
    Scene::runFor(untilTheLobby);
    const std::vector<std::string> windows = Resources::list("Templates/UIWindow", ".xml");
    ASSERT_GT(windows.size(), 60u);
    for (const std::string& window : windows) EXPECT_TRUE(Template::isLoaded(window.substr(10))) << window;
    EXPECT_TRUE(Template::isLoaded("Handbook"));
}

TEST_F(AppBoot, ComingBackFromAMatchLoadsTheLobbyBehindItsOwnPictureAndReportsIt) {
    prepare();
    MyGlobal::setFirstGame(1);
    enter();
    Scene::runFor(untilTheLobby);
    Loading& loading = *Loading::load();
    loading.loadMap(0);
    Scene::runFrame(1.0 / 60);
    EXPECT_TRUE(loading.node().child("SceneToMain").active());
    EXPECT_FALSE(loading.node().child("LoadIcon").active());
    Scene::runFor(untilTheLobby);
    EXPECT_THAT(handedOver, testing::ElementsAre(1, 1));
    EXPECT_FALSE(loading.node().active());
}

TEST_F(AppBoot, AMapThatNeverComesInKeepsTheScreenUpAndIsNeverReportedOverTheLobby) {
    prepare();
    MyGlobal::setFirstGame(1);
    enter();
    Scene::runFor(untilTheLobby);
    ASSERT_THAT(handedOver, testing::ElementsAre(1));
    Fault::setFatal(false);  // as the game runs: the missing scene is said once, and the game goes on
    Loading& loading = *Loading::load();
    loading.loadMap(1009);
    Scene::runFor(2 * untilTheLobby + Loading::matchScreenSeconds);
    EXPECT_THAT(handedOver, testing::ElementsAre(1)) << "neither the lobby nor the missing map is handed over";
    EXPECT_TRUE(loading.node().active());
    EXPECT_EQ(Scene::name(), "Map_1");

    GameConfig::gameType = MatchType::Battle;
    loading.loadMap(1001);
    Scene::runFor(untilTheLobby + Loading::matchScreenSeconds);
    EXPECT_THAT(handedOver, testing::ElementsAre(1, 1001));
    EXPECT_EQ(Scene::name(), "Map_1001");
    EXPECT_FALSE(loading.node().active());
}

TEST_F(AppBoot, EachMatchResultComesHomeOrBackToTheSettlement) {
    prepare();
    MyGlobal::setFirstGame(1);
    enter();
    Scene::runFor(untilTheLobby);
    int overs = 0;
    GameEvents::OnGameOver.subscribeForever([&overs] { ++overs; });
    // A party match has its own result, which goes home from its back button.
    GameConfig::GameOngoing = true;
    GameConfig::OnGameOver = false;
    Screens::current().showPartyResult();
    UIPartyOver* party = WindowManage::Instance().getWindow<UIPartyOver>();
    ASSERT_TRUE(party);
    EXPECT_TRUE(party->IsShow());
    EXPECT_FALSE(GameConfig::GameOngoing);
    EXPECT_EQ(overs, 0);
    party->OnClickGoon();
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(Loading::load()->requestedMap(), 0);
    Scene::runFor(untilTheLobby);
    EXPECT_THAT(handedOver, testing::ElementsAre(1, 1));
    EXPECT_FALSE(Loading::load()->node().active());

    // Survival has its own result, which goes home from its skip button.
    GameConfig::GameOngoing = true;
    GameConfig::OnGameOver = false;
    Screens::current().showSurvivalResult();
    UILiveOver* survival = WindowManage::Instance().getWindow<UILiveOver>();
    ASSERT_TRUE(survival);
    EXPECT_TRUE(survival->IsShow());
    EXPECT_FALSE(GameConfig::GameOngoing);
    EXPECT_EQ(overs, 1);
    survival->btnCallBack_one();
    EXPECT_EQ(overs, 2);
    EXPECT_EQ(Loading::load()->requestedMap(), 0);
    Scene::runFor(untilTheLobby);
    EXPECT_THAT(handedOver, testing::ElementsAre(1, 1, 1));

    // A carnival has its own result, which pays and then hands back to the settlement of the battle it interrupted,
    // whose income is still on offer.
    GameConfig::GameOngoing = true;
    Screens::current().showCarnivalResult();
    EXPECT_FALSE(GameConfig::GameOngoing);
    UICarnivalOver* carnival = WindowManage::Instance().getWindow<UICarnivalOver>();
    ASSERT_TRUE(carnival);
    EXPECT_TRUE(carnival->IsShow());
    UISettlement* settlement = WindowManage::Instance().getWindow<UISettlement>();
    ASSERT_TRUE(settlement);
    EXPECT_FALSE(settlement->node().active());
    carnival->btnCallBack_one();
    carnival->btnCallBack_reward();
    EXPECT_FALSE(carnival->IsShow());
    EXPECT_TRUE(settlement->IsShow());
}

TEST_F(AppBoot, WindowsAreMadeOnceUnderTheWindowParentOfTheMainCanvas) {
    prepare();
    enter();
    Scene::runFrame(1.0 / 60);
    UIrenzhen* window = WindowManage::Instance().getWindow<UIrenzhen>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->node().path(), "Main/MainCanvas/Windows/UIrenzhen");
    EXPECT_EQ(WindowManage::Instance().getWindow<UIrenzhen>(), window);
    // Made hidden: a window is on screen only once its show went through.
    EXPECT_FALSE(window->node().active());

    // An offline-income window whose income was paid already refuses its show and stays off the screen.
    Scene::runFor(untilTheLobby);
    UserData::Manage().setReceiveOffLine(true);
    UIOffLine* income = WindowManage::Instance().getWindow<UIOffLine>();
    ASSERT_TRUE(income);
    income->show();
    EXPECT_FALSE(income->IsShow());
    EXPECT_FALSE(income->node().active());
}

TEST_F(AppBoot, ANewHighestFishAndAFinishedTutorialStepReachTheAnalytics) {
    prepare();
    enter();
    Scene::runFor(untilTheLobby);
    UserData::Manage().setCurremtMaxRoleId(4);
    ServiceCalls::guideStepDone(3);
    Scene::runFrame(1.0 / 60);
    std::ifstream file(profile / "analytics.jsonl");
    std::stringstream events;
    events << file.rdbuf();
    EXPECT_THAT(events.str(), testing::HasSubstr("\"qd_Lv4\""));
    EXPECT_THAT(events.str(), testing::HasSubstr("\"guide_id\":103"));
}

TEST_F(AppBoot, LeavingBeforeTheDataIsLoadedWritesNothing) {
    prepare();
    overlayStoredRecord(R"({"diamonds": 5})");
    const std::string record = Settings::getString(UserData::PlayerPrefKey, "");
    const std::string backup = Settings::getString(UserData::PlayerBackupsKey, "");
    enter();
    Scene::runFor(beforeTheData);
    Scene::notifyFocus(false);
    Scene::notifyPause(true);
    finish();
    EXPECT_EQ(storedAfterwards(UserData::PlayerPrefKey), record);
    EXPECT_EQ(storedAfterwards(UserData::PlayerBackupsKey), backup);
}

TEST_F(AppBoot, GoingToTheBackgroundGrantsTheQueueAndTheUnshownClaimListOnceAndSaves) {
    prepare();
    overlayStoredRecord(R"({"diamonds": 0, "partyMoney": 0})");
    enter();
    Scene::runFor(untilTheLobby);
    UserData& user = UserData::Manage();
    ASSERT_TRUE(user.isLoaded());

    MyGlobal::CountGameRewards.push_back(PushData(PushId::Diamonds, 30));
    // Pearls go to the first list, whose window opens at once; party coins to the second, which waits.
    OneKeyBuyManage::Instance()->integrationAllReward({"5:3", "18:7"});
    Scene::notifyFocus(false);
    Scene::notifyPause(true);

    EXPECT_EQ(user.diamonds(), 30);
    EXPECT_EQ(user.partyMoney(), 7);
    EXPECT_TRUE(MyGlobal::CountGameRewards.empty());
    const std::unique_ptr<UDData> stored =
        DataStorageHelper::ReadData<UDData>(UserData::PlayerPrefKey, UserData::SecretKey());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->diamonds, 30);
    EXPECT_EQ(stored->partyMoney, 7);
}

// A picture's pixels come and go with every match; kept among the objects that last, each new one would find no hole
// its size and the heap would grow by a picture at a time.
TEST(AppHeap, EveryLargeBufferHasAMappingOfItsOwnAgainAndAgain) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#endif
    GameRoot::keepLargeBuffersApart();
    constexpr size_t pagePixels = 1024 * 600 * 4;
    for (int round = 0; round < 3; ++round) {
        const size_t before = mallinfo2().hblkhd;
        std::unique_ptr<char, decltype(&std::free)> pixels(static_cast<char*>(std::malloc(pagePixels)), &std::free);
        ASSERT_NE(pixels, nullptr);
        EXPECT_GE(mallinfo2().hblkhd, before + pagePixels) << round;
        pixels.reset();
        EXPECT_EQ(mallinfo2().hblkhd, before) << round;
    }
}

}  // namespace
