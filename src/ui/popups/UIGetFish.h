#pragma once

#include <functional>
#include <string>

#include "framework/windows/UIWindow.h"

/// The announcement of a fish, or of a fish's skin, that the player has just got. It first closes the windows
/// outside the stack, so nothing covers it. Asked to, it empties the pop-up queue (granting what waits there) and,
/// for a special fish, goes on to that fish's lesson. Continuing runs the next window of a one-key purchase, the
/// avatar that comes with a skin, or the pop-up queue; the special-fish flag is always cleared.
class UIGetFish : public UIWindow {
public:
    /// Covers the lobby: it takes no touches while this is open.
    void show() override;
    void close() override;
    /// The avatar won with a skin, given its id; true when it opened a window, which then moves the queue on. Unset
    /// while the game has no such window, and the queue moves on at once.
    static inline std::function<bool(int avatarId)> openAvatarReward;

    /// `fishId` may be `Screens::currentFish`; `isSkin` is "fish_skin" for a skin, empty for the fish itself.
    void Show(bool isClser, int fishId, const std::string& isSkin);
    void btnCallBack_newFish();

    int fishId() const { return fishId_; }

private:
    void init() override;
    void showSkin();
    void showFish();

    bool pushIsClear = true;
    std::string isFishSkin;
    int fishId_ = 0;
};
