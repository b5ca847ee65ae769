#pragma once

#include "framework/windows/UIWindow.h"

/// The way into the party league: the player picks bronze, silver or gold and spends one ticket of that tier to
/// enrol, which opens the party lobby. Without a ticket of the tier a toast says so and nothing is spent. It always
/// opens on bronze.
class UICompete : public UIWindow {
public:
    static constexpr int bronze = 1;
    static constexpr int silver = 2;
    static constexpr int gold = 3;

    void init() override;
    void show() override;

    void OnClickBronze() { choose(bronze); }
    void OnClickSilver() { choose(silver); }
    void OnClickGold() { choose(gold); }
    void OnClickChoose();
    void OnClickClose();
    void OnClickRewardDes();

    int curChooseType() const { return curChooseType_; }
    /// The player's tickets of a tier.
    static int tickets(int tier);

private:
    void choose(int tier);
    static void spendTicket(int tier);

    int curChooseType_ = bronze;
};
