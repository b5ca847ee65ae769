#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "framework/widgets/ShowHeadFrame.h"
#include "framework/windows/UIWindow.h"
#include "ui/lobby/LobbyClock.h"
#include "ui/lobby/LobbyFlow.h"

class Group;
class Label;
class TreasureBox;

/// The lobby: the screen between matches. Each show refreshes its counters and badges, restarts its one-second tick,
/// may start a tutorial step and otherwise fills the pop-up queue; its match buttons start every match. It stays out of
/// the window stack, and keeps its state for the whole run.
class UIMain : public UIWindow {
public:
    static constexpr float tickSeconds = 1;

    void init() override;
    void show() override;
    void close() override;

    /// Starts a match: 1 survival, 2 battle, 3 party. Also the answer to `GameEvents::OnStartGame`.
    void onStartGame(int type);
    /// Stops the lobby before a restored record reloads it.
    void clearUiMain();
    /// The no-network overlay shows exactly when the check failed.
    void ShowNetwork(bool isSuccess);

    LobbyFlow& flow() { return flow_; }
    LobbyClock& clock() { return clock_; }

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    void bindButtons();
    void subscribe();
    void initType();
    /// Tries the tutorial steps a show may start; true when one did, which ends the show.
    bool startsGuide();
    void checkStoreVersion();
    void fadeInAfterParty();
    void startTimer();
    void showTimerLook();
    void counttimeSpeedUpShow(bool showFree);
    void showLimitGift();
    void deliverPassReissue();
    void offerPassOnce();

    void showGold();
    void showGems();
    void showIncome();
    void showSegmentData();
    void showMaxLevel();
    void showHeadFrame(int headFrame);
    void showAvatar(int avatarId);
    void refreshBadges();
    /// The raffle, guess-the-box and drawer badges, which follow the free plays left.
    void showGameBadges();
    void systemUnlock();
    void showAdorn();
    void showPassCheck();
    void OnSubscribeChange();
    void OnRefreshGiftButton();
    void showModeButtons();
    void OnMainShowEffects(int effect, bool shown, int seconds);
    void OnCanvasMainFlyImage(int kind, Vec3 start, bool playSound);
    void OnSendMainFlyImage(int kind, Vec3 start);
    /// Points of the icons' holder: a UI element's world position, or the middle for (0, 0, 0).
    static Vec3 flyPoint(Vec3 uiWorld);
    Vec3 flyTarget(std::string_view path) const;
    void GoldOrGemAddAnimation(bool isGold, bool playSound);
    void showFishShopEffect(bool shown);
    void OnSystemUnlockFlyImage(int system);
    void OnUIMianFade(float target);
    void OnClcikMinGame();

    void onFight();
    void onLive();
    void onParty();
    void OnClickGold();
    void OnClickAgain();

    /// A badge whose button has a moving icon also sets the icon rocking while it shows, and still otherwise.
    void setBadge(std::string_view path, bool shown);
    void rock(Node& icon, bool moving);
    void setShown(std::string_view path, bool shown);
    bool isShown(std::string_view path) const;
    void setText(std::string_view path, std::string text);
    /// Opens a window by class, when the game has one.
    static void open(const std::string& windowClass);

    LobbyFlow flow_;
    LobbyClock clock_;
    bool isMinOpen_ = true;
    Handle<Group> group_;
    Handle<TreasureBox> treasureBox_;
    /// The player's avatar in its frame, remade when the frame changes.
    Handle<ShowHeadFrame> headFrame_;
    Tween goldFlash_;
    Tween gemFlash_;
    Tween goldFade_;
    Tween gemFade_;
    Tween drawerRoll_;
    /// The rocking icons by path.
    std::map<std::string, Tween, std::less<>> rocking_;
};
