#include "battle/UIBattle.h"

#include "battle/hud/BattleHud.h"

#include "battle/arena/GameScenes.h"
#include "battle/arena/JoyStick.h"
#include "battle/arena/MonsterManage.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"

REGISTER_COMPONENT(UIBattle);

namespace {

constexpr const char* clockTick = "clockTick";
constexpr const char* routeTimer = "timeOverRoute";
constexpr const char* tipTimer = "timeTip";
constexpr float tipSeconds = 1.2f;
constexpr int lastCountdownPicture = 3;
constexpr int lobbyMap = 0;
constexpr int firstGuideStep = 1;
constexpr int overtimeNeedsBots = 2;

enum MusicSeat { BattleMusic = 2, PartyMusic = 3, SurvivalMusic = 4, CarnivalMusic = 5 };

}  // namespace

void UIBattle::init() {
    UIWindow::init();
    NoStack = true;
    clockText_ = &child<Label>("FightScene/TimeNumber/Number");
    onClick("BackBtn", [this] { btnCallBack_back(); });
    clock_.onSchools = [](int elapsed) { GameEvents::OnBattleForFishSchool.raise(elapsed, false); };
    clock_.onDropProp = [](int prop) { RoleManage::Instance()->addPropInSecne(prop, Vec3(0)); };
    clock_.onTimeTip = [this](int left) { showTimeTip(left); };
    clock_.onLastSeconds = [this](int left, bool first) { showLastSeconds(left, first); };
    clock_.onTimeOver = [this] { OnBattleTimeOver(); };
    clock_.onShowTime = [this](int left) { clockText_->setText(MyTools::showFenSec(left)); };
    GameEvents::OnGamePauseRecovery.subscribe(this, [this](int timer) { OnGamePauseRecovery(timer); });
    GameEvents::OnAddBattleTime.subscribe(this, [this] { OnAddBattleTime(); });
    GameEvents::OnGameOver.subscribe(this, [this] { onGameOver(); });
    GameEvents::OnGuideOverStartGame.subscribe(this, [this] { OnGuideOverStartGame(); });
}

void UIBattle::setShown(std::string_view path, bool shown) {
    if (Node* found = node().find(path)) found->setActive(shown);
}

bool UIBattle::playerAlive() const {
    const PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get();
    return player && player->life() > 0;
}

void UIBattle::Show(int type) {
    GameConfig::GameOngoing = false;
    GameConfig::OnGameOver = false;
    show();
    isOpenGoOn_ = false;
    waitingForGuide_ = false;
    showMode(type);
    const bool firstMatch = UserData::Manage().playGameNumber() == 1;
    JoyStick::setIsActive(true);
    setShown("Tips", !firstMatch);
    setShown("BackBtn", false);
    setShown("CountDown", false);
    countdownShown_ = -1;
    if (GameScenes* map = GameScenes::gameScenes()) map->prepareMatch();
    MonsterManage::Instance()->initMonsters(RoleManage::Instance()->birthPoints);
    RoleManage::Instance()->init();
    // A first match waits for the tutorial's first chain; with that step already done, it counts down at once.
    if (firstMatch && GuideManage::Instance().TryDoGuide(firstGuideStep, false)) {
        waitingForGuide_ = true;
    } else {
        startCountdown();
    }
}

void UIBattle::showMode(int type) {
    const bool survival = type == MatchType::Survival;
    setShown("LiveScene", survival);
    setShown("FightScene", !survival);
    setShown("FightScene/HornBossComing", false);
    GameConfig::thisGameFestival = 0;
    GameConfig::playerAccelerateTime = 0;
    GameConfig::playerInvincibleTime = 0;
    GameConfig::playerMagnetTime = 0;
    if (!survival) initBattle();
    // Counters, cheers and banners of the last match go before this one is seen.
    if (Node* hud = node().find("Hud/BattleHud")) hud->get<BattleHud>().startMatch();
}

void UIBattle::initBattle() {
    GameConfig::battleThisGameTime = 0;
    GameConfig::thisGameKillEnemyNumber = 0;
    GameConfig::thisGameEatFoodNumber = 0;
    GameConfig::thisGameAllAtkValue = 0;
    GameConfig::thisGameAddLifeValue = 0;
    GameConfig::thisGameKillPropNumber = 0;
    GameConfig::battleGetDiamond = 0;
    GameConfig::playerReviveNumber = 1;
    GameConfig::partyReviveNumber = 2;
    GameConfig::isOpenPowerUp = false;
    MyGlobal::SetHornKillInfo(true, 0);
    const UserData& user = UserData::Manage();
    const MatchClock::Unlocks unlocks{user.alreadyClock(), user.alreadyGemFish(), user.alreadyMagnet(),
                                      user.alreadyStar(), user.alreadySpeedUp()};
    // The role manager decides whether a festival's candy may drop; the clock offers it every tenth second.
    clock_.start(MatchClock::propBag(unlocks), true);
    UserData::Manage().setPlayGameNumber(user.playGameNumber() + 1);
    setShown("BattleTips/BattleTimeTips", false);
    setShown("BattleTips/CountTimer", false);
    Timer::cancel(this, clockTick);
    // Ticks before the countdown ends find the match not running and pass no time.
    Timer::start(this, {.name = clockTick, .delay = 0, .period = 1}, [this] { countTimeBattleLogic(); });
}

void UIBattle::startCountdown() {
    waitingForGuide_ = false;
    setShown("CountDown", true);
    run(countdown());
}

Routine UIBattle::countdown() {
    auto& picture = child<VeyImageState>("CountDown/1");
    for (int step = 0; step <= lastCountdownPicture; ++step) {
        countdownShown_ = step;
        picture.setStateIndex(step);
        if (step == 0) SoundManager::Manage().playEffect("StartCount");
        if (step == lastCountdownPicture) {
            GameConfig::GameOngoing = true;
            GameEvents::OnGameFormalStart.raise();
            setShown("Tips", false);
            setShown("BackBtn", true);
            startMatchMusic();
            RoleManage::Instance()->ShowAllRoleTrailing();
        }
        co_await waitSeconds(countdownStep);
    }
    countdownShown_ = -1;
    setShown("CountDown", false);
}

void UIBattle::startMatchMusic() {
    int seat = BattleMusic;
    if (GameConfig::gameType == MatchType::Survival)
        seat = SurvivalMusic;
    else if (GameConfig::gameType == MatchType::Party)
        seat = PartyMusic;
    else if (GameConfig::isBossMode)
        seat = CarnivalMusic;
    GameConfig::nowGameBGMName = MyGlobal::GetBgMusic(seat);
    SoundManager::Manage().playBGM(GameConfig::nowGameBGMName);
}

void UIBattle::countTimeBattleLogic() {
    if (!playerAlive() || !GameConfig::GameOngoing) return;
    clock_.tick();
    GameConfig::battleThisGameTime = clock_.elapsed();
}

void UIBattle::showTimeTip(int left) {
    setShown("BattleTips/BattleTimeTips", true);
    child<LocalizationConfig>("BattleTips/BattleTimeTips/TimeTips").SetKey("ui_Prompt_11", {left});
    Timer::cancel(this, tipTimer);
    Timer::start(this, {.name = tipTimer, .delay = tipSeconds},
                 [this] { setShown("BattleTips/BattleTimeTips", false); });
}

void UIBattle::showLastSeconds(int left, bool first) {
    setShown("BattleTips/CountTimer", true);
    child<Label>("BattleTips/CountTimer").setText(std::to_string(left));
    if (first) SoundManager::Manage().playEffect("CountTime");
}

void UIBattle::OnBattleTimeOver() {
    SoundManager::Manage().playEffect("Whistle");
    RoleManage::Instance()->onGamePause(true);
    // Nothing may end, pay or open an offer between the whistle and the result; overtime sets it again.
    GameConfig::GameOngoing = false;
    Timer::start(this, {.name = routeTimer, .delay = routeDelay}, [this] { routeTimeOver(); });
}

void UIBattle::routeTimeOver() {
    if (GameConfig::isBossMode) {
        Screens::current().showCarnivalResult();
        return;
    }
    if (GameConfig::gameType == MatchType::Party) {
        HideMode(false);
        onGameOver();
        Screens::current().showPartyResult();
        return;
    }
    if (!isOpenGoOn_ && RoleManage::Instance()->getBattleLiveRole() >= overtimeNeedsBots && !GameConfig::OnGameOver) {
        isOpenGoOn_ = true;
        HideMode(false);
        Screens::current().showOvertime();
        return;
    }
    onGameOver();
    RoleManage::Instance()->OnPlayerDie(true);
}

void UIBattle::HideMode(bool isShow) {
    setShown(GameConfig::gameType == MatchType::Survival ? "LiveScene" : "FightScene", isShow);
    setShown("Tips", false);
    setShown("BattleTips/BattleTimeTips", false);
    setShown("BattleTips/CountTimer", false);
    setShown("FightScene/HornBossComing", false);
    setShown("BackBtn", isShow);
}

void UIBattle::OnGamePauseRecovery(int timer) {
    if (timer == -1) {
        HideMode(false);
        return;
    }
    if (timer > 0) clock_.setTime(timer);
    HideMode(true);
    RoleManage::Instance()->onGamePause(false);
    GameConfig::GameOngoing = true;
}

void UIBattle::OnAddBattleTime() {
    clock_.addTime();
}

void UIBattle::onGameOver() {
    GameConfig::GameOngoing = false;
    Timer::cancel(this, clockTick);
    Timer::cancel(this, tipTimer);
    stopRoutines();
    JoyStick::setIsActive(false);
    clock_.stop();
    close();
}

void UIBattle::OnGuideOverStartGame() {
    if (!IsShow() || !waitingForGuide_) return;
    setShown("Tips", true);
    startCountdown();
}

void UIBattle::btnCallBack_back() {
    if (!GameConfig::GameOngoing) return;
    if (RoleManage::Instance()->MyControlPlayer && !playerAlive()) return;
    GameEvents::OnSlowRun.raise(false);
    GameConfig::liveThisGameGetGem = 0;
    SoundManager::Manage().stopBGM();
    GameEvents::OnGameOver.raise();
    GameConfig::isPartyHarpoonsModel = false;
    MyGlobal::StopStripAudioSource();
    if (loadMap) loadMap(lobbyMap);
}
