#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Routine.h"
#include "ui/games/UIDailyGame.h"

class UIGuessBox;

/// Guess-the-box: three boxes show their diamonds, close, are swapped about ten times, and the player picks one.
/// The picked amount is won once, or twice after a second video. A play costs one of the day's three free plays,
/// each behind a rewarded video. A play that was paid for is never lost: put away or quit before the pick, the play
/// comes back; after the pick, the amount is granted.
class UIGuess : public UIDailyGame {
public:
    static constexpr int MaxFreeCount = 3;
    static constexpr int Swaps = 10;

    /// Free plays left today, kept in the stored settings.
    static int FreeNumber();
    static void setFreeNumber(int number);
    /// Raised when a play starts: true while free plays are left.
    static inline Event<bool> RefreshRedDot;

    void show() override;

    void BtnCallBack_Start();
    void BtnCallBack_Skip();
    void BtnCallBack_Receive();
    void BtnCallBack_Receive2();
    void OnBoxClick(int index);

    bool CanBoxClick() const { return canBoxClick_; }
    int amount() const { return amount_; }
    const std::vector<Handle<UIGuessBox>>& boxes() const { return boxList_; }

protected:
    void init() override;
    void onDisable() override;
    void onQuit() override;
    void onNewDay() override;

private:
    /// Where a play stands; anything past `Idle` is paid for.
    enum class Play { Idle, Shuffling, Picking, Picked };

    /// Open boxes with new amounts, the start and skip buttons and the counter.
    void resetView();
    void showCounter();
    void showVideoIcons();
    void startPlay();
    Routine DoMove();
    void swapOnce();
    void grant(int multiple);
    /// What an unfinished play is owed when the window goes: the play back, or the picked amount.
    void settleUnfinished();

    std::vector<Handle<UIGuessBox>> boxList_;
    /// Where each box stands, or is going.
    std::vector<float> boxX_;
    std::vector<Tween> moves_;
    int number_ = 0;
    bool canBoxClick_ = false;
    int amount_ = 0;
    Play play_ = Play::Idle;
};
