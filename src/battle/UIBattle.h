#pragma once

#include <functional>

#include "battle/hud/MatchClock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Routine.h"
#include "framework/windows/UIWindow.h"

class Label;

/// The in-match screen and the owner of the match's time. `Show` resets the match, places prey and roles, runs the
/// 3-2-1 countdown and then ticks the battle clock once a second; the whistle at zero pauses the arena, clears
/// `GameConfig::GameOngoing` at once (so nothing else can end or pay the match in the half second after it) and
/// routes to overtime or the result. A survival run has its own clock instead, counting up in hundredths while the
/// player lives and stepping the survival spawner once a second; the player's death ends it. Once an ending is
/// decided (`GameConfig::OnGameOver`) neither clock passes time and the time-over routes nowhere. The back button
/// forfeits the match and returns to the lobby. The HUD parts sit under "Hud"; the stick fills the screen beneath
/// the buttons.
class UIBattle : public UIWindow {
public:
    static constexpr float countdownStep = 1;
    static constexpr float routeDelay = 0.5f;
    /// The first match fades in from black before its tutorial.
    static constexpr float introSeconds = 1.5f;
    /// The survival clock's tick, and its ticks to a spawner step.
    static constexpr float liveTick = 0.01f;
    static constexpr int liveTicksASecond = 100;

    /// How the screen returns to the lobby; the application sets it.
    static inline std::function<void(int mapId)> loadMap;
    /// The survival spawner's step, once a second of survival time, on the current row of "DLive" (from 1); true
    /// when that row fired, which moves the run on to the next row. The arena sets it.
    static inline std::function<bool(float survivalTime, int row)> liveRunLogic;

    void init() override;
    void Show(int type);
    void HideMode(bool isShow);
    void OnGamePauseRecovery(int timer);
    void OnAddBattleTime();
    void onGameOver();
    void OnGuideOverStartGame();
    void btnCallBack_back();
    /// The sprint button's pressed look while it is held, its normal look otherwise.
    void showOrHideDownType(bool show);

    const MatchClock& clock() const { return clock_; }
    /// The countdown's picture, 0 to 3, or -1 while it is hidden.
    int countdownStepShown() const { return countdownShown_; }
    /// Survival: ticks of the run so far, and the row the spawner is on.
    int liveCountTime() const { return liveCountTime_; }
    int liveObIndex() const { return liveObIndex_; }

private:
    /// A party harpoon match starts and resumes with a full energy reserve and the sprint button let go.
    void refillEnergy();
    void showMode(int type);
    void initBattle();
    void initLive();
    void clearTips();
    void countTimeLiveLogic();
    void showHornBoss(int elapsed, bool release);
    void playIntro();
    void startCountdown();
    Routine countdown();
    void startMatchMusic();
    void countTimeBattleLogic();
    void OnBattleTimeOver();
    void routeTimeOver();
    void showTimeTip(int left);
    void showLastSeconds(int left, bool first);
    bool playerAlive() const;
    /// Clocks pass time only while the match runs, its end is not decided and the player's fish lives.
    bool clockRuns() const;
    /// Throws when the template has no such path.
    void setShown(std::string_view path, bool shown);
    /// The battle and party layer: the clock and the banner, with the board, the counters and the buff bars.
    void setFightLayer(bool shown);
    /// The survival timer and the HUD's survival part.
    void setSurvivalLayer(bool shown);

    MatchClock clock_;
    Tween intro_;
    Tween tipTween_;
    Tween lastSecondsTween_;
    Tween clockTween_;
    bool isOpenGoOn_ = false;
    bool waitingForGuide_ = false;
    int countdownShown_ = -1;
    int liveCountTime_ = 0;
    int liveSecondTime_ = 0;
    int liveObIndex_ = 1;
    Label* clockText_ = nullptr;
};
