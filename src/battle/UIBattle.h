#pragma once

#include <functional>

#include "battle/hud/MatchClock.h"
#include "engine/scene/Routine.h"
#include "framework/windows/UIWindow.h"

class Label;

/// The in-match screen and the owner of the match's time. `Show` resets the match, places prey and roles, runs the
/// 3-2-1 countdown and then ticks the battle clock once a second; the whistle at zero pauses the arena, clears
/// `GameConfig::GameOngoing` at once (so nothing else can end or pay the match in the half second after it) and
/// routes to overtime or the result. The back button forfeits the match and returns to the lobby. The HUD parts sit
/// under "Hud"; the stick fills the screen beneath the buttons.
class UIBattle : public UIWindow {
public:
    static constexpr float countdownStep = 1;
    static constexpr float routeDelay = 0.5f;

    /// How the screen returns to the lobby; the application sets it.
    static inline std::function<void(int mapId)> loadMap;

    void init() override;
    void Show(int type);
    void HideMode(bool isShow);
    void OnGamePauseRecovery(int timer);
    void OnAddBattleTime();
    void onGameOver();
    void OnGuideOverStartGame();
    void btnCallBack_back();

    const MatchClock& clock() const { return clock_; }
    /// The countdown's picture, 0 to 3, or -1 while it is hidden.
    int countdownStepShown() const { return countdownShown_; }

private:
    void showMode(int type);
    void initBattle();
    void startCountdown();
    Routine countdown();
    void startMatchMusic();
    void countTimeBattleLogic();
    void OnBattleTimeOver();
    void routeTimeOver();
    void showTimeTip(int left);
    void showLastSeconds(int left, bool first);
    bool playerAlive() const;
    void setShown(std::string_view path, bool shown);

    MatchClock clock_;
    bool isOpenGoOn_ = false;
    bool waitingForGuide_ = false;
    int countdownShown_ = -1;
    Label* clockText_ = nullptr;
};
