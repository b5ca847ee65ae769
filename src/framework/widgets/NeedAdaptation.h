#pragma once

#include "engine/scene/Component.h"

/// Shrinks its node on squat screens, and lowers it on tablets.
class NeedAdaptation : public Component {
public:
    static constexpr float TabletDrop = 150;

    void fields(Fields& fields) override;

    float needScale = 1;

protected:
    void wake() override;
};
