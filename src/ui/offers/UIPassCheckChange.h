#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "framework/windows/UIWindow.h"

class Grid;

/// Lets the player pick which of the season's three pass tracks is fed and shown. The three cards sit on the centre,
/// left and right seats; a swipe turns them one seat, and the start button makes the centre card's track current.
/// Each opening recentres on the current track. Switching only changes which track is current: every track keeps its
/// own level, experience and claims.
class UIPassCheckChange : public UIWindow {
public:
    static constexpr float moveSeconds = 0.5f;
    static constexpr float flipSeconds = 0.25f;

    void fields(Fields& fields) override;
    void show() override;
    /// `isPush` when the pop-up queue opens it; its buy-all offer then stands for the queue's entry.
    void Show(bool isPush);
    void close() override;

    /// Seats the cards for a current track of 1 to 3.
    void setSeat(int track);
    /// 1 turns the cards to the left, 2 to the right; ignored while a turn runs.
    void OnChangePassCheck(int direction);
    void OnClickClose();
    void OnClickStart();
    void OnClickBuyAll();

    Grid& card(int index) const;

    int curUiPassCheckId = 1;
    bool isComeBack = false;
    Vec3 leftValue{-386, 300, 0};
    Vec3 rightValue{386, 300, 0};
    Vec3 narrowValue{0.6f, 0.6f, 0.6f};
    Vec3 defaultValue{0.9f, 0.9f, 0.9f};

protected:
    void init() override;

private:
    void showSeasonLook(int season);
    void stopTurn();
    Grid* onSeat(int seat) const;
    void place(Grid& grid, int seat, Vec3 position);
    void endTurn(Grid& centre, Grid& left, Grid& right, int direction);

    std::array<Handle<Grid>, 3> cards_;
    bool openedByQueue_ = false;
    Sequence leftSequence;
    Sequence rightSequence;
};
