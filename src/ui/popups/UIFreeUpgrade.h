#pragma once

#include <functional>

#include "framework/windows/UIWindow.h"

/// The board's offer to lift a fish just bought by three levels for a video. The answer goes to the board once:
/// upgraded after a video watched to its end, not upgraded on skip; a video closed early leaves the offer open.
class UIFreeUpgrade : public UIWindow {
public:
    /// Covers the lobby: it takes no touches while this is open.
    void show() override;
    void close() override;
    static constexpr int levelsGained = 3;
    /// The answer: upgraded, and the slot index the board kept free.
    using Answer = std::function<void(bool, int)>;

    void Show(int baseId, int composeId, Answer CallBack);
    void answer(bool upgraded);

    int curComposeId = 1;

private:
    void init() override;
    void OnSubscribeChange();
    void showSide(int side, int fishId);

    Answer FreeUpgradeCallBack;
};
