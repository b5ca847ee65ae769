#include "app/GameMain.h"

#include "app/AppScreens.h"
#include "app/Loading.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/DevicePerformanceUtil.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/UIWindow.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/league/MyPartyLogic.h"
#include "game/popups/OneKeyBuyManage.h"
#include "game/popups/PushManage.h"
#include "game/record/MyPassCheckLogic.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/analytics/MyAnalytic.h"
#include "services/analytics/OvraThinking.h"
#include "ui/atlas/UIAtlas.h"
#include "ui/avatars/Destinations.h"
#include "ui/avatars/UIHeadReward.h"
#include "ui/shop/UIShop.h"
#include "ui/skins/UIFishSkin.h"
#include "ui/store/UIFishStore.h"

REGISTER_COMPONENT(GameMain);

namespace {

Handle<GameMain> root;
/// The lowest quality level, for a device that cannot carry more.
constexpr int lowestQuality = 0;
constexpr int weakDevice = 1;
/// The time scale of a slowed moment, such as a big bite.
constexpr float slowTimeScale = 0.2f;
/// Whole days since the first login after which an unrated game may ask for a rating again.
constexpr int daysBeforeAskingAgain = 1;

AppScreens& screens() {
    static AppScreens windows;
    return windows;
}

}  // namespace

GameMain* GameMain::main() {
    return root.get();
}

void GameMain::fields(Fields& fields) {
    Component::fields(fields);
    fields("isCanEvolutionLoad", isCanEvolutionLoad_);
    fields("isHaveFestival", isHaveFestival_);
    fields("festivalName", festivalName_);
    fields("festivalOverTime", festivalOverTime_);
}

void GameMain::wake() {
    root = Handle<GameMain>(this);
    node().setPersistent();
    // The match's role holders outlive every map, as the role manager that finds them once does.
    Scene::require("GameScenes").setPersistent();
    findParts();
    WindowManage::Instance().setWindowLoader(&GameMain::windowLoader);
    Screens::install(&screens());
    UIHeadReward::announceSkinAvatars();
    // The store's offer strip opens the shop on the offer in its centre, also before the shop was first made.
    UIFishStore::openShop = [](int offer, bool isPassOffer) { UIShop::open(offer, isPassOffer); };
    // A fish tapped in the atlas, the handbook or the cosmetics windows opens its skins.
    const auto openFishSkin = [](int fishId) {
        if (UIFishSkin* skins = WindowManage::Instance().getWindow<UIFishSkin>()) skins->Show(fishId);
    };
    UIAtlas::openFishSkin = openFishSkin;
    Destinations::openFishSkin = openFishSkin;
    // A festival skin's unlock leads to the shop's festival panel, a pass skin's to the pass window.
    UIFishSkin::openShop = [](int panel) { UIShop::open(panel, false); };
    UIFishSkin::openPassCheck = [] { Destinations::pass(); };
    subscribe();
    // The loading screen registers itself when it wakes; the scene may have left it switched off.
    if (!Loading::load()) node().child("MainCanvas/Loading").setActive(true);
    copyFestivalSettings();
    // The queue must be there before the first window closes, or it would miss that window's OnPushRun.
    PushManage::Instance();
}

void GameMain::findParts() {
    Node& canvas = node().child("MainCanvas");
    MyTools::MainCanvas = Handle<Canvas>(&canvas.get<Canvas>());
    MyTools::UICamera = Handle<Camera>(&node().child<Camera>("UICamera"));
    thisgameCamera_ = Handle<Node>(&node().child("MainCamera"));
    effectCamera_ = Handle<Node>(&node().child("EffectCamera"));
}

void GameMain::subscribe() {
    UIWindow::OnAnyShow.subscribe(this, [] {});
    UIWindow::OnAnyClose.subscribe(this, [] {});
    GameEvents::OnLoaded.subscribe(this, &GameMain::overLoad);
    GameEvents::OnShowEffCamera.subscribe(this, &GameMain::OnShowEffCamera);
    GameEvents::OnGameSoundChange.subscribe(this, &GameMain::OnGameSoundChange);
    GameEvents::OnSlowRun.subscribe(this, &GameMain::onSlowRun);
    GameEvents::OnMaxLevelChange.subscribe(this,
                                           [] { MyAnalytic::composeAnalytics(UserData::Manage().curremtMaxRoleId()); });
}

void GameMain::copyFestivalSettings() {
    GameConfig::isCanEvolutionLoad = isCanEvolutionLoad_;
    GameConfig::IsHaveFestival = isHaveFestival_;
    GameConfig::FestivalName = festivalName_;
    GameConfig::FestivalOverTime = festivalOverTime_;
}

UIWindow* GameMain::windowLoader(const std::string& windowClass) {
    const Template* made = Template::load("UIWindow/" + windowClass);
    if (!made || !MyTools::MainCanvas) return nullptr;
    Node& parent = *MyTools::MainCanvas->node().children().front();
    Node& window = made->instantiate(&parent);
    // Named after its class, as scripts and windows find it.
    window.setName(windowClass);
    // Made hidden: it shows itself when its show goes through. A first show that is refused (nothing to offer) must
    // not leave a window on screen that counts as closed, whose buttons then do nothing.
    window.setActive(false);
    return window.tryGet<UIWindow>();
}

void GameMain::start() {
    Input::setMultiTouch(false);
    chooseQuality();
    startServices();
    after(dataDelaySeconds, [this] { InitGameData(); });
    loadFirstMap();
}

void GameMain::chooseQuality() {
    GameConfig::myDevicePerformanceUtil = DevicePerformanceUtil::GetDevicePerformanceLevel();
    if (GameConfig::myDevicePerformanceUtil < weakDevice) Device::current().qualityLevel = lowestQuality;
}

void GameMain::startServices() {
    MyGlobal::initGameCenter();
    OvraThinking::Instance()->Init();
    OvraGlogbal::Instance()->Init();
}

void GameMain::loadFirstMap() {
    Loading::load()->loadMap(MyGlobal::FirstGame() < 1 ? firstRunMap : lobbyMap);
}

void GameMain::InitGameData() {
    OvraGlogbal::Instance()->StartOpenAd();
    initData();
    UserData::Manage().Init({}, [this] { ShowMain(); });
}

void GameMain::initData() {
    // A tool may have loaded them already to lay a record over the stored one.
    if (DataManage::count<DFish>() == 0) DataManage::Instance().loadShippedTables();
    MyGlobal::initAdornData();
}

void GameMain::ShowMain() {
    UserData& user = UserData::Manage();
    user.UpdateRank();
    user.UpdateLiveRecord();
    user.refresh();
    MyPartyLogic::OnPartySettlement();
    MyPassCheckLogic::RefreshLimitTask();
    OnLoginToInit();
    lastTick_ = Clock::time();
    gameRun_ = true;
    // The daily VIP and SVIP perks are paid by the offers when the lobby first shows, and only there.
}

void GameMain::OnLoginToInit() {
    MyAnalytic::LoginAnalytic();
    UserData& user = UserData::Manage();
    if (!user.isFeedbacked() && MyAnalytic::beApartToLogin() >= daysBeforeAskingAgain)
        user.setTodayOpenFeedbacked(false);
}

void GameMain::overLoad(int mapId) {
    if (mapId > lobbyMap) {
        showOrHideCamera(true);
        screens().showBattle(GameConfig::gameType);
        return;
    }
    MyGlobal::CheckNetwork();
    showOrHideCamera(false);
    isLaunch_ = false;
    screens().showLobby();
}

void GameMain::showOrHideCamera(bool shown) {
    thisgameCamera_->setActive(shown);
}

void GameMain::OnShowEffCamera(bool shown) {
    effectCamera_->setActive(shown);
}

void GameMain::onSlowRun(bool slow) {
    Clock::setTimeScale(slow ? slowTimeScale : 1);
}

void GameMain::OnGameSoundChange(bool stopped) {
    GameConfig::stopIOSSound = stopped;
}

void GameMain::update() {
    if (gameRun_) countOnlineTime();
}

void GameMain::countOnlineTime() {
    const double now = Clock::time();
    if (now - lastTick_ < onlineTickSeconds) return;
    lastTick_ = now;
    UserData& user = UserData::Manage();
    user.setDailyAtLineTime(user.dailyAtLineTime() + 1);
    ++GameConfig::CurrentGameOnLineTime;
    if (!user.isAtLineOver()) MyAnalytic::atLineAnalytics();
}

void GameMain::onFocus(bool focused) {
    if (!isLaunch_ && UserData::Manage().isLoaded()) MyAnalytic::OutGameAnalytic();
    OvraGlogbal::Instance()->OnAppFocus(focused);
    if (!focused) exitSave();
}

void GameMain::onPause(bool paused) {
    if (!isLaunch_ && UserData::Manage().isLoaded()) MyAnalytic::OutGameAnalytic();
    OvraGlogbal::Instance()->OnAppPause(paused);
    if (paused) exitSave();
}

void GameMain::onQuit() {
    exitSave();
}

void GameMain::onDestroy() {
    if (root.get() == this) root = {};
}

void GameMain::exitSave() {
    UserData& user = UserData::Manage();
    // Closing before the record is loaded must leave the stored one exactly as it was.
    if (!user.isLoaded()) return;
    OneKeyBuyManage::Instance()->grantUnshownLists();
    // Granted, then forgotten, so a focus loss followed by a pause cannot pay the same entry twice.
    PushManage::Instance()->clearPushData();
    user.Save();
}
