#pragma once

#include "engine/scene/Component.h"

/// Spins its node endlessly about its own z axis, a quarter turn a second, keeping the other two angles it started
/// with. For the little things that turn on their own in model templates, such as a headdress's star.
class AutoRotate : public Component {
public:
    static constexpr float degreesPerSecond = 90;

    /// The angles remembered at the start.
    Vec3 euler{0};

protected:
    void start() override;
    void update() override;
};
