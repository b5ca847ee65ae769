#pragma once

#include "engine/scene/Component.h"

/// Grows its node by how far the screen is from the design size, blending the two sides' ratios. It never shrinks.
class FitScreen : public Component {
public:
    void fields(Fields& fields) override;

    float matchWidthOrHeight = 0.5f;
    Vec2 designSize{1080, 1920};

protected:
    void wake() override;
};
