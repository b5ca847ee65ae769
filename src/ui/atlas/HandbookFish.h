#pragma once

#include "engine/scene/Component.h"

struct DFish;
struct DSkin;
class Image;
class Label;
class LocalizationConfig;
class Node;

/// One exhibit of the 3D handbook: a fish model in the set, with a panel floating over it on the handbook's canvas
/// that shows its level, the experience towards the next reward, its name, a cover while it is locked and a red point
/// while a level reward waits. The panel follows the exhibit on screen. Every `OnFishDataChange` redraws it.
class HandbookFish : public Component {
public:
    /// World units from the camera within which an exhibit shows its panel.
    static constexpr float panelReach = 11;

    void fields(Fields& fields) override;

    void ShowFishContent();
    void ShowDefaultFish(const DFish& row);
    void ShowSpecialFish(const DSkin& row);
    void ShowFishInfo(const DFish& row, int curLvl, int curExp);
    void ShowFishInfo(const DSkin& row, int curLvl, int curExp);
    static bool IsHaveBoxCanGet(int id);
    static int GetBarIndex(int level);
    /// Where a tap counts, in the world.
    Vec3 GetClickPosition() const;
    void OnClickThisFish();
    /// Any id redraws: the game raises it with 0.
    void OnFishDataChange(int curFishId);

    /// Ordinary above 0, special 0 or below.
    int fishId = 1;
    Handle<Label> fishExpLevel;
    Handle<Image> fishExpRate;
    Handle<Label> fishExpRateText;
    Handle<Node> fishExpRedPoint;
    Handle<LocalizationConfig> fishName;
    Handle<Node> fishUnlock;
    Handle<Node> onClickFish;
    /// The floating panel, placed over `onClickFish` each frame.
    Handle<Node> panel;

protected:
    void wake() override;
    void onDisable() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    /// Over the exhibit while it is near the camera and in front of it, else hidden.
    void placePanel();
    void showNumbers(int curLvl, int curExp, int need);
    void readLevel(int id, int& level, int& exp) const;
};
