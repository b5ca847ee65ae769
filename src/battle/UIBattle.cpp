/*
 * Drives one match from set-up to result: Show() resets the mode's counters and starts its timer,
 * the countdown raises GameConfig::GameOngoing, and ticks then pass time until a whistle, a
 * game-over event or the back button ends the match. The timers start before play does, so
 * clockRuns() is the gate that holds them back. Battle, carnival and party share clock_ and part
 * ways in routeTimeOver(); survival counts its own ticks. Much of the match's state sits in
 * GameConfig's shared fields, and the events subscribed to in init() bring in pauses, added time
 * and endings.
 */
#include "battle/UIBattle.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "battle/arena/GameScenes.h"
#include "battle/arena/JoyStick.h"
#include "battle/arena/MonsterManage.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/EnergyStrip.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Fault.h"
#include "engine/core/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DLive.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"

REGISTER_COMPONENT(UIBattle);

namespace {

// Timers are started and cancelled by these names, so both sides must use the same constant.
constexpr const char* clockTick = "clockTick";
constexpr const char* liveTimer = "liveTick";
constexpr const char* routeTimer = "timeOverRoute";
constexpr const char* tipTimer = "timeTip";
constexpr float tipSeconds = 1.2f;
// The tips and the clock pop in from a larger size.
constexpr float tipPopScale = 1.2f;
constexpr float tipPopSeconds = 1;
constexpr float lastSecondsPopSeconds = 0.8f;
constexpr float addedTimePopScale = 2;
constexpr float addedTimePopSeconds = 2;
constexpr int lastCountdownPicture = 3;
constexpr int lobbyMap = 0;
constexpr int firstGuideStep = 1;
constexpr int overtimeNeedsBots = 2;

// The parts of the HUD that belong to the fight layer: they come and go with it.
// The meal counter also depends on the mode, so it comes back only where it belongs.
constexpr std::array<const char*, 3> fightHud{"Hud/BattleHud/Ranking", "Hud/BattleHud/KillNumber",
                                              "Hud/BattleHud/PropTimer"};

const std::string liveEffects = "Hud/BattleHud/LiveHud/LiveEffects/";

// The numbers are the seats startMatchMusic() hands to MyGlobal::GetBgMusic().
enum MusicSeat { BattleMusic = 2, PartyMusic = 3, SurvivalMusic = 4, CarnivalMusic = 5 };

}  // namespace

void UIBattle::init() {
    UIWindow::init();
    NoStack = true;
    // The tick, the reset in initBattle() and the added-time pop use this pointer without a null
    // check, so init() has to run before Show().
    clockText_ = &child<Label>("FightScene/TimeNumber/Number");
    onClick("BackBtn", [this] { btnCallBack_back(); });
    // Through these callbacks clock_ acts on the scene: it reports what is due, and the screen or
    // the role manager carries it out.
    clock_.onSchools = [](int elapsed) { GameEvents::OnBattleForFishSchool.raise(elapsed, false); };
    clock_.onDropProp = [](int prop) { RoleManage::Instance()->addPropInSecne(prop, Vec3(0)); };
    clock_.onTimeTip = [this](int left) { showTimeTip(left); };
    clock_.onLastSeconds = [this](int left, bool first) { showLastSeconds(left, first); };
    clock_.onHornBoss = [this](int elapsed, bool release) { showHornBoss(elapsed, release); };
    clock_.onTimeOver = [this] { OnBattleTimeOver(); };
    clock_.onShowTime = [this](int left) { clockText_->setText(MyTools::showFenSec(left)); };
    GameEvents::OnGamePauseRecovery.subscribe(this, [this](int timer) { OnGamePauseRecovery(timer); });
    GameEvents::OnAddBattleTime.subscribe(this, [this] { OnAddBattleTime(); });
    // The back button reaches onGameOver() through this subscription, by raising the event;
    // routeTimeOver() calls it directly.
    GameEvents::OnGameOver.subscribe(this, [this] { onGameOver(); });
    GameEvents::OnGuideOverStartGame.subscribe(this, [this] { OnGuideOverStartGame(); });
    GameEvents::OnSprintUpOrDown.subscribe(this, [this](bool down) { showOrHideDownType(down); });
}

// The two looks are switched as opposites, so one of them is shown at a time.
void UIBattle::showOrHideDownType(bool show) {
    setShown("EnergyTank/EnergyRelease/DownType", show);
    setShown("EnergyTank/EnergyRelease/DefaultType", !show);
}

void UIBattle::refillEnergy() {
    if (!GameConfig::isPartyHarpoonsModel) return;
    child<EnergyStrip>("EnergyTank/EnergyStrip").initStrip();
    showOrHideDownType(false);
}

void UIBattle::setShown(std::string_view path, bool shown) {
    // A path the template lacks is a fault of this screen, not something to pass over quietly.
    Node* found = node().find(path);
    if (!found) throw Fault(fmt::format("the battle screen has no \"{}\"", path));
    found->setActive(shown);
}

void UIBattle::setFightLayer(bool shown) {
    setShown("FightScene", shown);
    for (const char* part : fightHud) setShown(part, shown);
    setShown("Hud/BattleHud/EatNumber", shown && BattleHud::eatCounterShown());
    setShown("Hud/BattleHud/BossCensus", shown && GameConfig::isBossMode);
}

void UIBattle::setSurvivalLayer(bool shown) {
    setShown("LiveScene", shown);
    setShown("Hud/BattleHud/LiveHud", shown);
}

bool UIBattle::playerAlive() const {
    // No player fish counts as not alive, which also holds the clocks until the roles have been
    // set up.
    const PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get();
    return player && player->life() > 0;
}

bool UIBattle::clockRuns() const {
    return GameConfig::GameOngoing && !GameConfig::OnGameOver && playerAlive();
}

void UIBattle::Show(int type) {
    GameConfig::GameOngoing = false;
    // Left true from the last match, this flag would hold both clocks and make routeTimeOver()
    // return early for the whole of the new one.
    GameConfig::OnGameOver = false;
    show();
    // Overtime is offered once a match; this makes the offer available again.
    isOpenGoOn_ = false;
    waitingForGuide_ = false;
    // This must come before the match number is read below: initBattle() counts the match being
    // started, so a stored 0 has become 1 by then and the player's first battle gets the intro.
    showMode(type);
    const bool firstMatch = UserData::Manage().playGameNumber() == 1;
    JoyStick::setIsActive(true);
    setShown("Tips", !firstMatch);
    setShown("BackBtn", false);
    setShown("CountDown", false);
    setShown("EnergyTank", false);
    // A countdown that onGameOver() stopped halfway leaves its last step here, so the value is
    // reset for the new match.
    countdownShown_ = -1;
    if (GameScenes* map = GameScenes::gameScenes()) map->prepareMatch();
    MonsterManage::Instance()->initMonsters(RoleManage::Instance()->birthPoints);
    RoleManage::Instance()->init();
    setShown("SceneToMain", false);
    if (firstMatch) {
        playIntro();
    } else {
        startCountdown();
    }
}

void UIBattle::playIntro() {
    setShown("SceneToMain", true);
    auto& floor = child<Image>("SceneToMain/Image");
    // The last fade ended at 0, so the cover is made opaque again before it fades.
    floor.setOpacity(1);
    intro_ = Tween::fade(floor, 0, introSeconds).onComplete([this] {
        setShown("SceneToMain", false);
        // The match then waits for the tutorial's first chain; with that step already done, it counts down at once.
        if (GuideManage::Instance().TryDoGuide(firstGuideStep, false)) {
            // Only while this is set does OnGuideOverStartGame() start the countdown.
            waitingForGuide_ = true;
        } else {
            startCountdown();
        }
    });
}

void UIBattle::showMode(int type) {
    const bool survival = type == MatchType::Survival;
    setShown("Hud/NamePlates", !survival);
    setShown("Hud/LiveUserLife", survival);
    setSurvivalLayer(survival);
    setFightLayer(!survival);
    setShown("FightScene/HornBossComing", false);
    setShown(liveEffects + "boss_chuxian", false);
    setShown(liveEffects + "shouji", false);
    // A carnival or a party can follow a battle whose candy the lobby has not paid yet: only other starts clear it.
    const bool carnival = type == MatchType::Battle && GameConfig::isBossMode;
    if (!carnival && type != MatchType::Party) GameConfig::thisGameFestival = 0;
    GameConfig::playerAccelerateTime = 0;
    GameConfig::playerInvincibleTime = 0;
    GameConfig::playerMagnetTime = 0;
    if (survival) {
        initLive();
    } else {
        initBattle();
    }
    // Counters, cheers and banners of the last match go before this one is seen; the roles' set-up then fills the
    // board anew.
    child<BattleHud>("Hud/BattleHud").startMatch();
}

void UIBattle::initBattle() {
    GameConfig::battleThisGameTime = 0;
    GameConfig::thisGameKillEnemyNumber = 0;
    GameConfig::thisGameEatFoodNumber = 0;
    GameConfig::thisGameAllAtkValue = 0;
    GameConfig::thisGameAddLifeValue = 0;
    GameConfig::thisGameKillPropNumber = 0;
    // The same goes for the gems of the battle before a carnival.
    if (!GameConfig::isBossMode) GameConfig::battleGetDiamond = 0;
    // A battle allows one revive and a party two; both counts are filled whichever of the two is
    // starting.
    GameConfig::playerReviveNumber = 1;
    GameConfig::partyReviveNumber = 2;
    GameConfig::isOpenPowerUp = false;
    MyGlobal::SetHornKillInfo(true, 0);
    const UserData& user = UserData::Manage();
    const MatchClock::Unlocks unlocks{user.alreadyClock(), user.alreadyGemFish(), user.alreadyMagnet(),
                                      user.alreadyStar(), user.alreadySpeedUp()};
    // The role manager decides whether a festival's candy may drop; the clock offers it every tenth second.
    clockTween_.kill();
    // Killing the pop can leave the text part way between double and normal size, so its scale is
    // put back by hand.
    clockText_->node().setLocalScale(1);
    clock_.start(MatchClock::propBag(unlocks), true, GameConfig::isPartyHarpoonsModel);
    refillEnergy();
    UserData::Manage().setPlayGameNumber(user.playGameNumber() + 1);
    clearTips();
    // The survival timer goes too, so a battle does not also count the ticks of an earlier run.
    Timer::cancel(this, liveTimer);
    Timer::cancel(this, clockTick);
    // Ticks before the countdown ends find the match not running and pass no time.
    Timer::start(this, {.name = clockTick, .delay = 0, .period = 1}, [this] { countTimeBattleLogic(); });
}

void UIBattle::initLive() {
    child<Label>("LiveScene/LiveTime/Icon/TimeNumber").setText(MyTools::getFenMiaoLi(0));
    child<Label>("Hud/BattleHud/LiveHud/GemGold/GemIcon/GemNumber").setText("x0");
    liveCountTime_ = 0;
    liveSecondTime_ = 0;
    // Rows of "DLive" are counted from 1, so each run begins with the first one.
    liveObIndex_ = 1;
    GameConfig::liveThisGameTime = 0;
    GameConfig::liveThisGameGetGem = 0;
    GameConfig::thisGameEatFoodNumber = 0;
    GameConfig::thisGameAddLifeValue = 0;
    GameConfig::playerReviveNumber = 1;
    clearTips();
    // No battle clock in a run: a bag or a whistle left from a battle must not reach it.
    clock_.stop();
    Timer::cancel(this, clockTick);
    Timer::cancel(this, liveTimer);
    Timer::start(this, {.name = liveTimer, .delay = 0, .period = liveTick}, [this] { countTimeLiveLogic(); });
}

void UIBattle::clearTips() {
    // Hiding the tips is not enough: a hide still pending from an earlier tip would take away one
    // shown soon after.
    Timer::cancel(this, tipTimer);
    tipTween_.kill();
    lastSecondsTween_.kill();
    setShown("BattleTips/BattleTimeTips", false);
    setShown("BattleTips/CountTimer", false);
}

void UIBattle::startCountdown() {
    // With the flag down, a second guide-over event cannot start a second countdown beside this
    // one.
    waitingForGuide_ = false;
    setShown("CountDown", true);
    run(countdown());
}

// Pictures 0 to 3 show for one second each. The match starts as picture 3 appears, three seconds
// in, and that picture stays up for the first second of play.
Routine UIBattle::countdown() {
    auto& picture = child<VeyImageState>("CountDown/1");
    for (int step = 0; step <= lastCountdownPicture; ++step) {
        countdownShown_ = step;
        picture.setStateIndex(step);
        if (step == 0) SoundManager::Manage().playEffect(SoundName::StartCount);
        if (step == lastCountdownPicture) {
            // The flag goes up before the event, so whoever listens to the formal start already
            // finds a running match.
            GameConfig::GameOngoing = true;
            GameEvents::OnGameFormalStart.raise();
            setShown("Tips", false);
            setShown("BackBtn", true);
            setShown("EnergyTank", GameConfig::isPartyHarpoonsModel);
            // A party fish steers with one finger and sprints with another; the lobby turns the second finger off.
            if (GameConfig::isPartyHarpoonsModel) Input::setMultiTouch(true);
            startMatchMusic();
            RoleManage::Instance()->ShowAllRoleTrailing();
        }
        co_await waitSeconds(countdownStep);
    }
    countdownShown_ = -1;
    setShown("CountDown", false);
}

void UIBattle::startMatchMusic() {
    // The game type is asked before isBossMode, so survival and party keep their own music even
    // when that flag is set; plain battle is what remains.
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
    if (!clockRuns()) return;
    clock_.tick();
    // Copied after the tick, so the shared time includes the second that has just passed.
    GameConfig::battleThisGameTime = clock_.elapsed();
}

void UIBattle::countTimeLiveLogic() {
    if (!clockRuns()) return;
    // The time shown is the tick count over 100: after 250 ticks the run stands at 2.5 seconds.
    ++liveCountTime_;
    // Survival time counts ticks, not the wall: a slow frame catches its ticks up, a held match adds none.
    const float time = static_cast<float>(liveCountTime_) / liveTicksASecond;
    GameConfig::liveThisGameTime = time;
    child<Label>("LiveScene/LiveTime/Icon/TimeNumber").setText(MyTools::getFenMiaoLi(time));
    // Both counters start at 0 and rise together, so the spawner steps on ticks 100, 200 and so
    // on, when the time is a whole second. Until a hundred ticks have gathered, only the label
    // changes.
    if (++liveSecondTime_ < liveTicksASecond) return;
    liveSecondTime_ = 0;
    // The last row, once reached, keeps answering.
    if (liveRunLogic && liveRunLogic(time, liveObIndex_) && liveObIndex_ < DataManage::count<DLive>()) ++liveObIndex_;
}

void UIBattle::showHornBoss(int elapsed, bool release) {
    // Called with release false, this puts the announcement up; with release true it takes the
    // announcement down and creates the boss in the same call.
    setShown("FightScene/HornBossComing", !release);
    if (release) RoleManage::Instance()->CreateHornBoss(elapsed);
}

void UIBattle::showTimeTip(int left) {
    setShown("BattleTips/BattleTimeTips", true);
    Node& tip = node().child("BattleTips/BattleTimeTips");
    // An earlier pop still running would go on writing the scale, so it is stopped before the new
    // one sets its start size.
    tipTween_.kill();
    tip.setLocalScale(tipPopScale);
    tipTween_ = Tween::scale(tip, 1, tipPopSeconds);
    child<LocalizationConfig>("BattleTips/BattleTimeTips/TimeTips").SetKey("ui_Prompt_11", {left});
    // The hide of an earlier tip is dropped, so the new one gets its full 1.2 seconds: one second
    // shrinking to normal size, then 0.2 at rest.
    Timer::cancel(this, tipTimer);
    Timer::start(this, {.name = tipTimer, .delay = tipSeconds},
                 [this] { setShown("BattleTips/BattleTimeTips", false); });
}

// Nothing here hides the number again; that is left to clearTips(), called by HideMode() and by
// the next match's set-up.
void UIBattle::showLastSeconds(int left, bool first) {
    setShown("BattleTips/CountTimer", true);
    auto& number = child<Label>("BattleTips/CountTimer");
    number.setText(std::to_string(left));
    lastSecondsTween_.kill();
    number.node().setLocalScale(tipPopScale);
    // The pop takes 0.8 seconds, less than the clock's one-second tick, so a number comes to rest
    // before the next tick can replace it.
    lastSecondsTween_ = Tween::scale(number.node(), 1, lastSecondsPopSeconds);
    // The sound covers the whole run of last seconds, so it starts with the first number and not
    // with each one.
    if (first) SoundManager::Manage().playEffect(SoundName::GoonCountTime);
}

void UIBattle::OnBattleTimeOver() {
    SoundManager::Manage().playEffect(SoundName::Whistle);
    RoleManage::Instance()->onGamePause(true);
    // Nothing may end, pay or open an offer between the whistle and the result; overtime sets it again.
    GameConfig::GameOngoing = false;
    // During this half second the cleared GameOngoing flag also makes the back button do nothing.
    Timer::start(this, {.name = routeTimer, .delay = routeDelay}, [this] { routeTimeOver(); });
}

// Carnival is asked first, then party, and what is left is a plain battle. Carnival and party open
// their result only if decideEnding() answers true.
void UIBattle::routeTimeOver() {
    // Another ending got there first and opens its own result.
    if (GameConfig::OnGameOver) return;
    if (GameConfig::isBossMode) {
        if (RoleManage::decideEnding()) Screens::current().showCarnivalResult();
        return;
    }
    if (GameConfig::gameType == MatchType::Party) {
        if (!RoleManage::decideEnding()) return;
        HideMode(false);
        onGameOver();
        Screens::current().showPartyResult();
        return;
    }
    // With getBattleLiveRole() at 2 the first whistle leads to overtime. At 1, or at the second
    // whistle of the match, the battle ends below.
    if (!isOpenGoOn_ && RoleManage::Instance()->getBattleLiveRole() >= overtimeNeedsBots) {
        isOpenGoOn_ = true;
        HideMode(false);
        Screens::current().showOvertime();
        return;
    }
    // The screen closes and its timers stop before the player's ending is handled, so no tick or
    // tip of this match follows it.
    onGameOver();
    RoleManage::Instance()->OnPlayerDie(true);
}

// Showing brings back the mode's layer, the back button and, in a harpoon match, the energy tank.
// Tips, banners and bite effects are hidden either way, since they belong to a moment that has
// passed.
void UIBattle::HideMode(bool isShow) {
    if (GameConfig::gameType == MatchType::Survival) {
        setSurvivalLayer(isShow);
    } else {
        setFightLayer(isShow);
    }
    setShown("Tips", false);
    setShown("Hud/BattleHud/BiteEffects", false);
    setShown("Hud/BattleHud/KillTips/Banner", false);
    clearTips();
    setShown("FightScene/HornBossComing", false);
    setShown(liveEffects + "boss_chuxian", false);
    setShown("BackBtn", isShow);
    setShown("EnergyTank", isShow && GameConfig::isPartyHarpoonsModel);
}

// The number picks the action: -1 only hides the match, 0 resumes with the time the clock already
// has, and 30 sets the clock to 30 before resuming.
void UIBattle::OnGamePauseRecovery(int timer) {
    if (timer == -1) {
        HideMode(false);
        return;
    }
    if (timer > 0) clock_.setTime(timer);
    HideMode(true);
    refillEnergy();
    RoleManage::Instance()->onGamePause(false);
    // Ticks count again from here on, because clockRuns() turns them away while the flag is down.
    GameConfig::GameOngoing = true;
}

void UIBattle::OnAddBattleTime() {
    clock_.addTime();
    // The text shows the new time at the next tick; the pop says it now.
    Node& text = clockText_->node();
    // A second bonus during the pop restarts it from double size; the old tween must go first or
    // both would write the scale.
    clockTween_.kill();
    text.setLocalScale(addedTimePopScale);
    clockTween_ = Tween::scale(text, 1, addedTimePopSeconds).ease(Ease::OutBack);
}

void UIBattle::onGameOver() {
    GameConfig::GameOngoing = false;
    Timer::cancel(this, clockTick);
    Timer::cancel(this, liveTimer);
    Timer::cancel(this, tipTimer);
    // Only the tick counters are cleared; the time the run reached stays in
    // GameConfig::liveThisGameTime.
    liveCountTime_ = 0;
    liveSecondTime_ = 0;
    // Left running, the fade would end by starting the tutorial or the countdown of a match that
    // is already over.
    intro_.kill();
    waitingForGuide_ = false;
    // This stops a countdown still under way, which would otherwise reach its last picture and set
    // GameOngoing again after the end.
    stopRoutines();
    JoyStick::setIsActive(false);
    clock_.stop();
    close();
}

void UIBattle::OnGuideOverStartGame() {
    // The event counts only for an open screen whose intro handed over to the tutorial; at other
    // times a countdown would restart a match that is running or over.
    if (!IsShow() || !waitingForGuide_) return;
    setShown("Tips", true);
    startCountdown();
}

void UIBattle::btnCallBack_back() {
    // The match cannot be left before the countdown has started it, nor once the whistle has
    // blown.
    if (!GameConfig::GameOngoing) return;
    // A fish that is present but dead blocks leaving, while a missing fish does not; playerAlive()
    // alone would answer false for both.
    if (RoleManage::Instance()->MyControlPlayer && !playerAlive()) return;
    GameEvents::OnSlowRun.raise(false);
    // Cleared before the event is raised, so its listeners find no gems from a forfeited survival
    // run.
    GameConfig::liveThisGameGetGem = 0;
    SoundManager::Manage().stopBGM();
    GameEvents::OnGameOver.raise();
    GameConfig::isPartyHarpoonsModel = false;
    MyGlobal::StopStripAudioSource();
    // Without a loader set, the match still ends and the screen closes, but no map is loaded.
    if (loadMap) loadMap(lobbyMap);
}
