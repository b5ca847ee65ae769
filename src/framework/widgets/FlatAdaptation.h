#pragma once

#include "engine/scene/Component.h"

class Canvas;

/// On a tablet the canvas leans towards fitting its height.
class FlatAdaptation : public Component {
public:
    static constexpr float TabletMatch = 0.8f;

    void fields(Fields& fields) override;

    Handle<Canvas> canvas;

protected:
    void wake() override;
};
