/*
 * Flips a two-state control on a tap and keeps its group exclusive. Taps and setters alike pass
 * through change, which stores the state, swaps the two nodes, switches off the group's other
 * toggles and raises the event last.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/ToggleGroup.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Toggle);

void Toggle::fields(Fields& fields) {
    Control::fields(fields);
    fields("isOn", isOn_);
    fields("onNode", onNode_);
    fields("offNode", offNode_);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!usable()) return;
    const ToggleGroup* mine = group();
    // Only a tap is refused here; setOn(false) can still leave the group with none on.
    if (isOn_ && mine && !mine->allowsNone()) return;
    setOn(!isOn_);
}

void Toggle::change(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    showState();
    // The others go off first, so that whoever hears this one sees the group as it now is.
    if (const ToggleGroup* mine = on ? group() : nullptr) {
        for (Toggle* other : mine->node().allBelow<Toggle>()) {
            // Toggles under a nested group answer to that one and are skipped. The inner call
            // passes false, so it goes no further.
            if (other != this && other->isOn_ && other->group() == mine) other->change(false, notify);
        }
    }
    if (notify) onChanged.raise(on);
}

void Toggle::showState() {
    if (onNode_) onNode_->setActive(isOn_);
    if (offNode_) offNode_->setActive(!isOn_);
}

ToggleGroup* Toggle::group() const {
    ToggleGroup* group = node().findAbove<ToggleGroup>();
    return group && group->enabled() ? group : nullptr;
}
