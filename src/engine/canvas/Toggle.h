#pragma once

#include "engine/canvas/Control.h"

class ToggleGroup;

/// On or off, flipped by a tap. It shows its `onNode` while on and its `offNode` while off.
class Toggle : public Control {
public:
    Event<bool> onChanged;

    void fields(Fields& fields) override;
    void onPointerClick(const PointerEvent& event) override;

    bool isOn() const { return isOn_; }
    /// Raises `onChanged` if that is a change.
    void setOn(bool on) { change(on, true); }
    void setOnSilently(bool on) { change(on, false); }

protected:
    void wake() override { showState(); }

private:
    void change(bool on, bool notify);
    void showState();
    ToggleGroup* group() const;

    bool isOn_ = false;
    Handle<Node> onNode_;
    Handle<Node> offNode_;
};
