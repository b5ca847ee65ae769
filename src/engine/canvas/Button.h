#pragma once

#include "engine/canvas/Control.h"

/// Raises `onClick` when tapped anywhere in its node's rectangle.
class Button : public Control {
public:
    Event<> onClick;

    void onPointerClick(const PointerEvent& event) override;
};
