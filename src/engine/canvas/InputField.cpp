/*
 * Edits one line of text from per-frame input events. While editing, readInput is subscribed to
 * the Input phase and hands typed text to replace and keys to pressKey; endEdit ends the
 * subscription. The caret is a byte offset that must stay at the start of a UTF-8 character or at
 * the end of the text, so moves go through previousCharacter and nextCharacter. Both setText and
 * replace store the text and caret, then call show, and raise onChanged last, so listeners see a
 * finished state.
 */
#include "engine/canvas/InputField.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(InputField);

namespace {

using Kind = InputEvent::Kind;

constexpr double caretBlinkSeconds = 0.5;
constexpr float caretWidth = 4;
/// The caret is a little taller than the letters.
constexpr float caretHeight = 1.1f;

// Shared by the fields: beginEdit and endEdit must change it in pairs. If one field begins before
// another ends, it goes 1, 2, 1 and text input stays on.
int editingCount = 0;

bool isContinuation(char byte) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts characters:
    // the two bytes C3 A9 count as one.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t characterCount(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return !isContinuation(byte); }));
}

/// The first `characters` whole characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, size_t characters) {
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end) {
        // Stops at the first byte of the character after the last one wanted, so no character is
        // split.
        if (!isContinuation(text[end]) && seen++ == characters) break;
    }
    return text.substr(0, end);
}

size_t previousCharacter(std::string_view text, size_t byte) {
    if (byte == 0) return 0;
    do --byte;
    while (byte > 0 && isContinuation(text[byte]));
    return byte;
}

size_t nextCharacter(std::string_view text, size_t byte) {
    if (byte >= text.size()) return text.size();
    do ++byte;
    while (byte < text.size() && isContinuation(text[byte]));
    return byte;
}

/// One line takes no line breaks, tabs or other control characters.
std::string printable(std::string_view typed) {
    std::string kept;
    for (char byte : typed) {
        if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) kept += byte;
    }
    return kept;
}

}  // namespace

void InputField::fields(Fields& fields) {
    Control::fields(fields);
    fields("label", label_);
    fields("placeholder", placeholder_);
    fields("value", text_);
    fields("limit", limit_);
}

bool InputField::anyEditing() {
    return editingCount > 0;
}

void InputField::onPointerDown(const PointerEvent& event) {
    if (!usable()) return;
    // The first tap brings the keyboard with the caret at the end; a tap while typing moves the caret.
    if (editing_) {
        placeCaretAt(event.position);
    } else {
        beginEdit();
    }
}

void InputField::setText(std::string_view text) {
    std::string cut = printable(limit_ > 0 ? firstCharacters(text, limit_) : text);
    // Setting the same text again neither moves the caret nor raises the event.
    if (cut == text_) return;
    text_ = std::move(cut);
    caret_ = text_.size();
    caretMovedAt_ = Clock::realTime();
    show();
    onChanged.raise(text_);
}

void InputField::beginEdit() {
    if (editing_ || !running()) return;
    editing_ = true;
    ++editingCount;
    caret_ = text_.size();
    caretMovedAt_ = Clock::realTime();
    Device::current().setTextInput(true);
    // Subscribed during a press, this hears its first keys next frame.
    Scene::phase(Scene::Phase::Input).subscribe(this, [this] { readInput(); });
    show();
}

void InputField::endEdit() {
    // Makes a second call harmless, such as being disabled when no editing is going on. The flag
    // is cleared before the event, so a listener already finds the field at rest.
    if (!editing_) return;
    editing_ = false;
    --editingCount;
    Scene::phase(Scene::Phase::Input).unsubscribe(this);
    if (editingCount == 0) Device::current().setTextInput(false);
    show();
    onEndEdit.raise(text_);
}

void InputField::readInput() {
    // Walks a copy, since listeners run inside the loop and could otherwise disturb the list being
    // read.
    for (const InputEvent& event : std::vector(Input::events())) {
        // After Enter, the remaining events of the same frame are no longer typed into this field.
        if (!editing_) return;
        if (event.kind == Kind::Text) replace(caret_, caret_, event.text);
        if (event.kind == Kind::KeyDown) pressKey(event.key);
        if (event.kind == Kind::PointerDown && Pointer::pressTarget(event.position) != &node()) endEdit();
    }
    placeCaret();
}

void InputField::pressKey(Key key) {
    switch (key) {
        // At the start of the text both ends are 0, and replace returns without raising a change.
        case Key::Backspace: replace(previousCharacter(text_, caret_), caret_, ""); break;
        case Key::Delete: replace(caret_, nextCharacter(text_, caret_), ""); break;
        case Key::Left: caret_ = previousCharacter(text_, caret_); break;
        case Key::Right: caret_ = nextCharacter(text_, caret_); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Enter:
        case Key::Escape: endEdit(); return;
        default: return;
    }
    caretMovedAt_ = Clock::realTime();
}

void InputField::replace(size_t from, size_t to, std::string_view typed) {
    std::string kept = printable(typed);
    if (limit_ > 0) {
        // The replaced stretch does not count against the limit. With a limit of 5, typing "oy"
        // after "hell" leaves room for 1, so only "o" is kept.
        const size_t others = characterCount(text_) - characterCount(std::string_view(text_).substr(from, to - from));
        const size_t room = others >= static_cast<size_t>(limit_) ? 0 : limit_ - others;
        kept = std::string(firstCharacters(kept, room));
    }
    caretMovedAt_ = Clock::realTime();
    if (kept.empty() && from == to) return;
    text_ = text_.substr(0, from) + kept + text_.substr(to);
    caret_ = from + kept.size();
    show();
    onChanged.raise(text_);
}

void InputField::placeCaretAt(Vec2 screenPoint) {
    if (!label_) return;
    const float x = Canvas::screenToLocal(label_->node(), screenPoint).x;
    size_t nearest = 0;
    for (size_t byte = 0; byte <= text_.size(); byte = nextCharacter(text_, byte)) {
        if (std::abs(label_->caretX(byte) - x) < std::abs(label_->caretX(nearest) - x)) nearest = byte;
        // At the end nextCharacter returns the same byte, so without this break the loop would
        // never finish.
        if (byte == text_.size()) break;
    }
    caret_ = nearest;
    caretMovedAt_ = Clock::realTime();
    placeCaret();
}

void InputField::show() {
    // The label needs the new text before placeCaret asks it where the caret's byte stands.
    if (label_) label_->setText(text_);
    if (placeholder_) placeholder_->setActive(text_.empty());
    placeCaret();
}

void InputField::placeCaret() {
    if (!editing_ || !label_) {
        if (caretNode_) caretNode_->setActive(false);
        return;
    }
    Node& label = label_->node();
    // Made on first use as a child of the label, then reused and only switched on and off.
    if (!caretNode_) {
        Node& caret = Node::create("Caret", &label);
        caret.add<Image>().setColor(label_->color());
        caretNode_ = caret;
    }
    // Lit for the first half of each second since the last move: 1.2 seconds leaves 0.2 and is
    // lit, 0.7 is dark. Resetting the time therefore shows the caret at once.
    const bool lit = std::fmod(Clock::realTime() - caretMovedAt_, 2 * caretBlinkSeconds) < caretBlinkSeconds;
    caretNode_->setActive(lit);
    caretNode_->setAnchors(label.pivot(), label.pivot());
    caretNode_->setSizeDelta(Vec2(caretWidth, label_->drawnFontSize() * caretHeight));
    caretNode_->setAnchoredPosition(Vec2(label_->caretX(caret_), label.rect().center().y));
}
