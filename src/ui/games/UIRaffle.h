#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "ui/games/UIDailyGame.h"

class RaffleItem;

/// The three-reel raffle. A spin costs one of the day's three free spins, each behind a rewarded video, or 300
/// diamonds. One of the eight prizes is drawn by weight as the spin starts; the reels roll, stop one after another on
/// it, and a second later the reward list grants it. The buttons hide and the close button does nothing while the
/// reels turn, so a spin is paid and granted once however fast the taps come. A prize that is drawn is never lost: if
/// the window is put away or the game quits before the reels stop, the prize is granted then, without the list.
class UIRaffle : public UIDailyGame {
public:
    static constexpr int ItemCount = 8;
    static constexpr int MaxFreeCount = 3;
    static constexpr int CoinConsume = 300;
    static constexpr int ReelCount = 3;

    /// Free spins left today, kept in the stored settings.
    static int FreeNumber();
    static void setFreeNumber(int number);
    /// Raised on closing: true while free spins are left.
    static inline Event<bool> RefreshRedDot;

    void show() override;

    void OnClickFree();
    void OnClickCoin();
    void OnClickClose();

    bool isTurn() const { return isTurn_; }
    int curRewardId() const { return curRewardId_; }
    int curRewardAmount() const { return curRewardAmount_; }
    RaffleItem& reel(int raffleId) const;

protected:
    void init() override;
    void onDisable() override;
    void onQuit() override;
    void onNewDay() override;

private:
    void showCounter();
    void showVideoIcons();
    void startSpin();
    Routine DoRaffleRun();
    void onReelStopped(int raffleId);
    void showResult();
    /// Grants the drawn prize once: through the reward list, or silently when the window is going.
    void settle(bool withList);

    std::vector<int> dataList_;
    std::vector<int> weightList_;
    std::array<Handle<RaffleItem>, ReelCount> reels_;
    bool isTurn_ = false;
    /// A drawn prize that is not granted yet.
    bool owed_ = false;
    int curRewardId_ = 0;
    int curRewardAmount_ = 0;
};
