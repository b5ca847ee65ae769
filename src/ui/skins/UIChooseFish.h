#pragma once

#include <vector>

#include "framework/windows/UIWindow.h"
#include "ui/skins/LevelRewardBoxes.h"

/// Picks which owned fish to play. The arrows step through the fish the player owns while the lobby's showcase shows
/// each; the window shows its name, description, level, experience bar and level reward boxes, and the choose button
/// makes it the current fish. A step onto a fish not owned is refused with a toast. Nothing in the game opens it yet;
/// its way in is `showChoose`.
class UIChooseFish : public UIWindow {
public:
    /// The special fish in browsing order, right to left.
    std::vector<int> specialFishs{0, -1, -2, -3, -4};

    void fields(Fields& fields) override;
    void init() override;
    void close() override;

    void showChoose(int fishId);
    void btnCallBack_back();
    void btnCallBack_choose();
    void btnCallBack_left();
    void btnCallBack_right();

    int currentFishId() const { return currentFishId_; }
    LevelRewardBoxes& boxes() { return boxes_; }
    /// The band rule of the level reward boxes.
    static int getBarIndex(int level) { return LevelRewardBoxes::getBarIndex(level); }
    /// The local position of box 0 to 3; zero for any other.
    Vec3 getBoxPos(int index) const;

private:
    void refreshAll();
    void refreshLeftAndRight();
    void refreshFishData();
    void moveTo(int fishId);

    int currentFishId_ = 1;
    LevelRewardBoxes boxes_;
};
