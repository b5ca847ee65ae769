#pragma once

#include "engine/canvas/Graphic.h"

/// Takes touches over its rectangle and draws nothing.
class RaycastTarget : public Graphic {
public:
    RaycastTarget() { setTakesTouches(true); }
    void paint(Painter& /*painter*/) override {}
};
