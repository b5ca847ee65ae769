#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Painter;

/// Something the canvas draws in its node's rectangle while enabled.
class Graphic : public Component {
public:
    void fields(Fields& fields) override;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float opacity() const { return color_.a; }
    void setOpacity(float opacity) { color_.a = opacity; }

    /// Unset, the graphic takes touches only if its node has a pointer handler.
    std::optional<bool> takesTouches() const { return takesTouches_; }
    void setTakesTouches(bool takes) { takesTouches_ = takes; }

    virtual void paint(Painter& painter) = 0;

private:
    Color color_;
    std::optional<bool> takesTouches_;
};
