#pragma once

#include "engine/canvas/Align.h"
#include "engine/canvas/Control.h"

class Image;

/// A value along the node's rectangle, from the left or, if `vertical`, from the bottom. It sets the fill amount of
/// its `fillImage` and anchors its `handle` at that share of the handle's parent. Not interactable, it is a gauge.
class Slider : public Control, public DragHandler {
public:
    Event<float> onChanged;

    void fields(Fields& fields) override;
    void narrow(CanvasContext&) const override {}

    float value() const { return value_; }
    /// Clamped to the range; raises `onChanged` if that is a change.
    void setValue(float value);
    void setValueSilently(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// From 0 to 1.
    float share() const;

protected:
    void wake() override { setValueSilently(value_); }

private:
    bool handlesPresses() const override { return interactable(); }
    bool handlesDrags() const override { return interactable(); }
    bool dragsAtOnce() const override { return true; }
    void onPointerDown(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    bool vertical_ = false;
    Handle<Image> fillImage_;
    Handle<Node> handle_;
};
