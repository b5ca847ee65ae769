#pragma once

#include "framework/windows/UIWindow.h"

/// A one-time amends to the players of an early offer that went wrong: those who never bought the first festival
/// offer get its fish 17 in skin 2, its avatar and 1000 gems, the others 3000 gems. It pays as it shows, marks the
/// record paid and saves; once paid it opens no more. Its button flies the gems and lets the pop-up queue go on.
class UICompensate : public UIWindow {
public:
    static constexpr int fishGems = 1000;
    static constexpr int onlyGems = 3000;
    static constexpr int festivalOffer = 1;
    static constexpr int fish = 17;
    static constexpr int skin = 2;
    static constexpr int avatar = -1013;

    void show() override;
    /// Lets the lobby behind take touches again.
    void close() override;
    void collect();

private:
    void init() override;
    void giveFish();
};
