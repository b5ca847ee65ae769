#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "framework/windows/UIWindow.h"

/// The pop-up of a new record fish: the two fish of the merge become the new one, then the player may watch a video
/// for diamonds, and goes on to what the fish opens: the new-nest notice when the board widened, else the fish's
/// feature notice, else a talent draw that waits.
///
/// Whichever way it closes the currency bar comes back: at once when nothing follows, else when what follows closes.
class UINewFishAndNest : public UIWindow {
public:
    static constexpr float animationSeconds = 4;
    static constexpr float continueAfterVideoButton = 1;
    static constexpr int newNestPopup = 17;
    /// The two old fish swim together and the new one bursts out of them.
    static constexpr const char* mergeClip = "fish_hecheng";

    /// Raised with false when it opens, so the lobby refreshes its atlas badge.
    static inline Event<bool> RefreshRedDot;
    /// Opens a reward pop-up by its id; the lobby sets it.
    static inline std::function<void(int)> openReward;

    void Show(bool nestGained);
    void watchVideo();
    void collectReward();
    void goOn();

    bool isCanClickAni = false;
    bool gridId = false;
    int rewardNumber = 0;

private:
    void init() override;
    Routine offerChoices();
};
