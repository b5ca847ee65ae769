#pragma once

#include "engine/canvas/CanvasContext.h"
#include "engine/scene/Component.h"

/// While enabled, gives its subtree an order of its own for drawing and touches, on the scale of the canvases' orders;
/// higher is in front. The subtree also escapes the clip masks above it.
class SortingOverride : public Component, public CanvasScope {
public:
    void fields(Fields& fields) override;
    void narrow(CanvasContext& context) const override;

    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }

private:
    int order_ = 0;
};
