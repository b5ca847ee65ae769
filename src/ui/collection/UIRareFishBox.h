#pragma once

#include <array>
#include <vector>

#include "framework/windows/UIWindow.h"

class Node;

/// The pop-up of a special box: a reel of five fish cards spins until the player stops it on a fish chosen when the
/// window opened. The player takes one box of that fish, or five after a video; the boxes go to the board through
/// `GameEvents::OnRareBoxReward`, the first into the nest of the opened box.
class UIRareFishBox : public UIWindow {
public:
    /// Covers the lobby: its currency bar takes no touches and no pass offer opens over it while this is open.
    void show() override;
    void close() override;

    static constexpr int reelSize = 5;
    static constexpr int boxesAfterVideo = 5;

    /// The five levels on the reel: 1 to 5 while the record is below 10, else record - 9 to record - 5.
    static std::array<int, reelSize> reelLevels(int record);
    /// The levels that can win: those on the reel not above the record. The last of them never wins.
    static std::vector<int> candidates(int record);

    /// Opens for the box in nest `slot`.
    void Show(int slot);
    void stop();
    /// Hands over `count` boxes of the prize and closes.
    void take(int count);

    int rewardFishId = 1;
    int rewardIndex = 0;
    int sendComposeId = 0;
    bool isMoveLogic = false;
    bool isStop = false;

private:
    void init() override;
    void lateUpdate() override;
    void settle();

    std::vector<Node*> images;
    std::vector<Vec3> imageLpos;
    std::array<int, reelSize> propgress{};
    float aniRunTime = 0;
};
