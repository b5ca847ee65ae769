#pragma once

#include <functional>

#include "engine/scene/Component.h"

struct DStarLevel;
class Slider;

/// One step of the road: its star, its badge, and either the locked reward, the reward to claim or the claimed one,
/// with the bar of progress towards the next step. A step that opens a game system is claimed as soon as it is
/// reached. The locked and finished contents and the reward's show are drawn once.
class RoadItem : public Component {
public:
    /// `index` from 0; the step id is index + 1.
    void initItem(int index);
    void OnClickBackGetBtn();

    int roadItemId() const { return roadItemId_; }
    const DStarLevel* dStarLevel() const { return dStarLevel_; }
    float barValue() const;

    /// Step 7 lifts the tutorial's lock on the list; the window sets this.
    std::function<void()> onTutorialStepClaimed;

private:
    void findParts();
    void drawOnce();
    void drawState();

    int roadItemId_ = 0;
    const DStarLevel* dStarLevel_ = nullptr;
    bool loadNotUnlock = false;
    bool loadFinish = false;
    bool loadReward_ = false;
    Handle<Slider> roadSlider;
    Handle<Node> showCurStar;
    Handle<Node> notUnlocked;
    Handle<Node> canGet;
    Handle<Node> finish;
};
