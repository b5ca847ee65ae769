#pragma once

#include "engine/canvas/CanvasContext.h"
#include "engine/scene/Component.h"

/// Fades a whole subtree, lets touches fall through it, or locks its controls.
class Group : public Component, public CanvasScope {
public:
    void fields(Fields& fields) override;
    void narrow(CanvasContext& context) const override;

    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    bool blocksTouches() const { return blocksTouches_; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

private:
    float opacity_ = 1;
    bool blocksTouches_ = true;
    bool interactable_ = true;
};
