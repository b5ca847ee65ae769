#pragma once

#include <functional>

#include "framework/windows/UIWindow.h"

/// The rating prompt that a finished match may bring up. The player picks one to five stars: a full score leads to the
/// game's store page, anything less to a thank-you panel. The record keeps that it was asked today and, after a full
/// score, that the player went to the store. Every way out runs the caller's call once, then closes.
class UIFeedback : public UIWindow {
public:
    /// Covers the lobby: it takes no touches while this is open.
    void show() override;
    void close() override;
    static constexpr int stars = 5;

    void Show(std::function<void()> callBack);
    /// Lights stars 1 to `count`; the store button shows only for a full score.
    void chooseStars(int count);

private:
    void init() override;
    void onStore();
    void finish();

    std::function<void()> closeCallBack;
};
