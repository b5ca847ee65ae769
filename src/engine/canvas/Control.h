#pragma once

#include "engine/canvas/CanvasContext.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

/// What buttons, toggles and the like share. One that is not interactable still stops touches but does nothing, and
/// is drawn greyed with all below it unless its field `dims` is off.
class Control : public Component, public PressHandler, public CanvasScope {
public:
    void fields(Fields& fields) override;
    void narrow(CanvasContext& context) const override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    /// Running, interactable and in no locked Group.
    bool usable() const;

private:
    bool interactable_ = true;
    bool dims_ = true;
};
