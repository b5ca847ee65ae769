#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

/// Lets touches through a hole in a blocking image, as the tutorial does around the button it teaches.
class ClickThrough : public Component, public HitFilter {
public:
    void fields(Fields& fields) override;
    bool takesTouchAt(Vec2 screenPoint) const override;

    /// Touches inside it pass while it is shown. Without one, or while it is hidden, every touch hits the image.
    Handle<Node> onThroughRect;
};
