#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Control.h"

class Label;
class Toggle;

/// One choice among texts. A tap opens its `list`, a hidden node below it, in front of everything, with a copy of
/// `item` (a Toggle with a Label below it) for each option; a choice or a tap elsewhere closes it.
class Dropdown : public Control {
public:
    /// With the value, on every choice from the list, also of the option already shown, and when `setValue` changes it.
    Event<int> onChanged;

    void fields(Fields& fields) override;
    void onPointerClick(const PointerEvent& event) override;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    int value() const { return value_; }
    /// Clamped to the options; raises `onChanged` if that is a change.
    void setValue(int index);
    void setValueSilently(int index);

    bool isOpen() const { return bool(blocker_); }
    void open();
    void close();

protected:
    void wake() override { setValueSilently(value_); }
    void onDisable() override { close(); }

private:
    void addRow(int index);
    /// A row was chosen: the choice is heard even when it is the value already held.
    void choose(int index);
    bool anyRowOn() const;

    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Label> caption_;
    Handle<Node> list_;
    Handle<Toggle> item_;
    Handle<Node> blocker_;
    std::vector<Handle<Node>> rows_;
};
