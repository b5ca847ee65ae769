#pragma once

#include <string>

#include "engine/scene/Component.h"

class UIWindow;

/// The root object of the first scene, kept for the whole run: it sets the game up in order, hands the first map to
/// the loading screen, answers each finished load with the battle screen or the lobby, counts the time played, and
/// saves whenever the player may be leaving (pause, focus loss, quit).
///
/// The order is the promise: the tables and the player's record are loaded before the first map can be ready, so
/// nothing that the lobby or a match shows ever meets an empty record.
class GameMain : public Component {
public:
    /// The first map of a new player: straight into a battle, with no opponent screen.
    static constexpr int firstRunMap = 1001;
    static constexpr int lobbyMap = 1;
    /// After the first frame; the first map cannot be ready before 1.8 s, so the data always comes first.
    static constexpr float dataDelaySeconds = 1.5f;
    /// Online time is counted in whole seconds, one at most a frame.
    static constexpr float onlineTickSeconds = 1;

    /// The root object, once it has woken.
    static GameMain* main();

    void fields(Fields& fields) override;

    /// Makes the window of a class from its template "UIWindow/<class>" under the window parent of the main canvas.
    static UIWindow* windowLoader(const std::string& windowClass);
    /// Grants the claim-all lists not yet shown and the queued pop-ups, empties the queue, then saves the record.
    /// Before the record is loaded it writes nothing.
    static void exitSave();

    void overLoad(int mapId);
    void showOrHideCamera(bool shown);
    void OnShowEffCamera(bool shown);
    void onSlowRun(bool slow);
    void OnGameSoundChange(bool stopped);

    /// Set once the player's data is ready; online time runs only then.
    bool gameRun() const { return gameRun_; }

protected:
    void wake() override;
    void start() override;
    void update() override;
    void onFocus(bool focused) override;
    void onPause(bool paused) override;
    void onQuit() override;
    void onDestroy() override;

private:
    void findParts();
    void subscribe();
    void copyFestivalSettings();
    void chooseQuality();
    void startServices();
    void loadFirstMap();
    void InitGameData();
    void initData();
    void ShowMain();
    void OnLoginToInit();
    void countOnlineTime();

    Handle<Node> thisgameCamera_;
    Handle<Node> effectCamera_;
    double lastTick_ = 0;
    bool gameRun_ = false;
    bool isLaunch_ = true;
    bool isCanEvolutionLoad_ = true;
    bool isHaveFestival_ = false;
    std::string festivalName_;
    Vec3 festivalOverTime_{0};
};
