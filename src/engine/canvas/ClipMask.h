#pragma once

#include "engine/canvas/CanvasContext.h"
#include "engine/scene/Component.h"

/// Nothing in its subtree is drawn or touched outside its node's rectangle.
class ClipMask : public Component, public CanvasScope {
public:
    void narrow(CanvasContext& context) const override;
};
