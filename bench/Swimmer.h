#pragma once

#include "engine/scene/Component.h"

/// Swims its node round a small circle, nose first, so that a bench frame moves and poses every fish as a match would.
class Swimmer : public Component {
public:
    void setCircle(Vec3 center, float radius, float secondsPerTurn, float startAngle);

protected:
    void update() override;

private:
    Vec3 center_{0};
    float radius_ = 1;
    float turnsPerSecond_ = 0.2f;
    float angle_ = 0;
};
