#pragma once

#include "engine/scene/Component.h"

/// Irons out the jitter that a parent's moves pass on to this node: every frame, after everything else has moved, it
/// starts from where it was drawn last and eases back towards its authored local placement.
class TwitchDampening : public Component {
public:
    void fields(Fields& fields) override;

protected:
    void wake() override;
    void lateUpdate() override;

private:
    /// The share of the way back to cover in this frame, for a difference that is `ratio` of the slack.
    static float pull(float ratio, float tension);

    float rotationTension_ = 0.95f;
    float positionTension_ = 1;
    /// 0 switches the distance factor off.
    float positionSlackDistance_ = 0;
    float rotationSlackDegrees_ = 5;

    Quat lastWorldRotation_ = noRotation;
    Vec3 lastWorldPosition_{0};
    Quat initialLocalRotation_ = noRotation;
    Vec3 initialLocalPosition_{0};
};
