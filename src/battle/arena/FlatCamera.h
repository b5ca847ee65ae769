#pragma once

#include "engine/scene/Component.h"

class Camera;

/// On a tablet-sized screen the adapted camera shows a narrower field, so the arena reads as it does on a phone.
class FlatCamera : public Component {
public:
    static constexpr float TabletInches = 7;
    static constexpr float TabletOrthographicSize = 3;

    void fields(Fields& fields) override;

    Handle<Camera> adaptCamera;

protected:
    void wake() override;
};
