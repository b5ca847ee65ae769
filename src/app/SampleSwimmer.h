#pragma once

#include "engine/scene/Component.h"

/// Swims its node round an ellipse on game time, facing the way it goes and leaning into the turn, so the sample
/// scene's fish can be seen from every side. The ellipse lies level around where the node was placed.
class SampleSwimmer : public Component {
public:
    void fields(Fields& fields) override;

protected:
    void wake() override;
    void update() override;

private:
    /// Half the ellipse's width (x) and depth (z), in world units.
    Vec2 reach_{3, 2};
    /// Seconds a lap.
    float lap_ = 12;
    float bob_ = 0.25f;
    float lean_ = 18;
    Vec3 middle_{0};
};
