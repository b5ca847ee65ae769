#pragma once

#include "framework/numbers/BigInt.h"
#include "framework/windows/UIWindow.h"

/// The result of a carnival, the bonus match in which the player is the boss: its time, kills and meals, and the gold
/// and gems they earned, doubled for a video. The reward is paid once, when the reward panel takes the result
/// panel's place; its button then hands back to the settlement of the battle the carnival interrupted. A second press
/// of any button, or a late video answer, does nothing.
class UICarnivalOver : public UIWindow {
public:
    static constexpr int gemsPerKill = 5;
    static constexpr int videoMultiplier = 2;

    /// What a carnival offers: gems for its kills, gold for its meals at the board's income per second.
    static int gemsFor(int kills) { return kills * gemsPerKill; }
    static BigInt goldFor(const BigInt& incomePerSecond, int meals);

    void init() override;
    void show() override;

    /// Double the reward by video.
    void btnCallBack_two();
    /// Take the reward as it is.
    void btnCallBack_one();
    /// Leave the reward panel for the settlement.
    void btnCallBack_reward();
    /// The video's answer: watched to the end doubles the reward; either way it is paid.
    void videoAnswer(bool granted);

    const BigInt& gold() const { return getGold; }
    int gems() const { return getGem; }
    bool rewardShown() const;

private:
    void pay();

    BigInt getGold;
    int getGem = 0;
    /// From opening until the payment, and on to the hand-back: each happens once per carnival.
    bool paid_ = true;
    bool handedBack_ = true;
    bool videoAsked_ = false;
};
