#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Node;

/// One reel of the raffle: eight prize slots that roll down the reel one position a step, wrapping from the last
/// position back to the first. A spin speeds up until it is told to slow down; then, the first time the drawn prize
/// passes the braking position, it brakes, and it stops with the drawn prize on the stop position, where the window's
/// pointer is. The slots' places along the reel are where the template put them.
class RaffleItem : public Component {
public:
    static constexpr int SlotCount = 8;
    /// The drawn prize ends here.
    static constexpr int StopPosition = 4;
    /// Passing here after the slow-down order brakes the reel.
    static constexpr int BrakePosition = 1;
    /// Steps a second: the top speed, and the least while braking.
    static constexpr float MaxSpeed = 20;
    static constexpr float MinSpeed = 1;
    static constexpr float BrakingSpeed = 5;

    /// A new shuffle of the prizes, each slot on its own position, at rest.
    void InitRaffleItem(int raffleId);
    /// Starts rolling towards the drawn prize.
    void GotoRun(int rewardId);
    /// The callback gets the reel number when the reel has stopped.
    void SlowDown(std::function<void(int)> overCallBack);

    /// One frame of motion.
    void step(float seconds);

    bool isTurn() const { return isTurn_; }
    int raffleId() const { return raffleId_; }
    float runSpeed() const { return runSpeed_; }
    /// The prize id showing on a position; 0 for none.
    int prizeAt(int position) const;
    /// The prize id of each slot.
    const std::vector<int>& order() const { return curRaffleOrder_; }

protected:
    void update() override;

private:
    void findSlots();
    void showSlot(int slot);
    void placeSlots(float fraction);
    void completeStep();

    std::vector<Handle<Node>> raffItemTransforms_;
    std::vector<Vec2> initialItemPositions_;
    std::vector<int> raffleRates_;
    std::vector<int> curRaffleOrder_;
    int curRewardIndex_ = -1;
    float runSpeed_ = 0;
    float aniRunTime_ = 0;
    bool isTurn_ = false;
    bool isSlowDown_ = false;
    bool isStop_ = false;
    int raffleId_ = 0;
    std::function<void(int)> onRaffleOver_;
};
