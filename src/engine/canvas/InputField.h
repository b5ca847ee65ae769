#pragma once

#include <string>

#include "engine/canvas/Control.h"

class Label;

/// One line of UTF-8 text, shown on its `label`, that the player edits after a tap. Its `placeholder` node shows while
/// the text is empty. Enter, Escape, a press elsewhere or being hidden ends the editing.
class InputField : public Control {
public:
    Event<const std::string&> onChanged;
    Event<const std::string&> onEndEdit;

    void fields(Fields& fields) override;
    void onPointerDown(const PointerEvent& event) override;

    const std::string& text() const { return text_; }
    /// Cut to the limit; raises `onChanged` if that is a change.
    void setText(std::string_view text);

    bool isEditing() const { return editing_; }
    /// Whether any field has the keyboard, so that keys bound to buttons keep still.
    static bool anyEditing();
    void beginEdit();
    void endEdit();

protected:
    void wake() override { show(); }
    void onDisable() override { endEdit(); }

private:
    void readInput();
    void pressKey(Key key);
    void replace(size_t from, size_t to, std::string_view typed);
    void show();
    void placeCaret();
    void placeCaretAt(Vec2 screenPoint);

    std::string text_;
    int limit_ = 0;
    Handle<Label> label_;
    Handle<Node> placeholder_;
    Handle<Node> caretNode_;
    /// A byte of the text.
    size_t caret_ = 0;
    double caretMovedAt_ = 0;
    bool editing_ = false;
};
