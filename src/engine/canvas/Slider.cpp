/*
 * Turns presses and drags into a value and mirrors it in a fill image and a handle. Both gestures
 * reach setValue, which leaves the clamping, rounding and redrawing to setValueSilently and then
 * decides whether to raise the event.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Slider);

void Slider::fields(Fields& fields) {
    Control::fields(fields);
    fields("value", value_);
    fields("min", min_);
    fields("max", max_);
    fields("wholeNumbers", wholeNumbers_);
    fields("vertical", vertical_);
    fields("fillImage", fillImage_);
    fields("handle", handle_);
}

void Slider::setValue(float value) {
    const float old = value_;
    setValueSilently(value);
    // Compared after clamping and rounding, so a drag that stays within one whole number raises
    // nothing.
    if (value_ != old) onChanged.raise(value_);
}

void Slider::setValueSilently(float value) {
    // The bounds are sorted because clamp needs the lower one first, and min_ may exceed max_.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    value_ = wholeNumbers_ ? std::round(value) : value;
    const float shown = share();
    if (fillImage_) fillImage_->setFillAmount(shown);
    if (handle_) {
        const int axis = vertical_ ? 1 : 0;
        Vec2 anchorMin = handle_->anchorMin();
        Vec2 anchorMax = handle_->anchorMax();
        anchorMin[axis] = anchorMax[axis] = shown;
        handle_->setAnchors(anchorMin, anchorMax);
    }
}

float Slider::share() const {
    return max_ == min_ ? 0 : clamp01((value_ - min_) / (max_ - min_));
}

void Slider::onDrag(const PointerEvent& event) {
    if (!usable()) return;
    const int axis = vertical_ ? 1 : 0;
    const Rect rect = node().rect();
    if (rect.size()[axis] <= 0) return;
    const float along = (Canvas::screenToLocal(node(), event.position)[axis] - rect.min[axis]) / rect.size()[axis];
    // At 150 along a width of 200, a range of 0 to 10 gives 7.5, which whole numbers round to 8.
    setValue(min_ + clamp01(along) * (max_ - min_));
}
