/*
 * Holds a value that is an index into the options and shows its text in the caption. Opening
 * builds a full-size blocker and one row per option; closing destroys them and hides the list. A
 * row's toggle leads to `choose`, which sets the value, tells the listeners and closes.
 */
#include "engine/canvas/Dropdown.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerArea.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/SortingOverride.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Dropdown);

namespace {

/// An open list stands in front of every window, and the catcher of taps elsewhere just behind it.
constexpr int blockerOrder = 30000;
constexpr int listOrder = blockerOrder + 1;

}  // namespace

void Dropdown::fields(Fields& fields) {
    Control::fields(fields);
    fields("caption", caption_);
    fields("list", list_);
    fields("item", item_);
    fields("value", value_);
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (!usable()) return;
    isOpen() ? close() : open();
}

void Dropdown::setOptions(std::vector<std::string> options) {
    // The open rows carry indices into the old options, so they have to go first.
    close();
    options_ = std::move(options);
    setValueSilently(value_);
}

void Dropdown::setValue(int index) {
    const int old = value_;
    setValueSilently(index);
    if (value_ != old) onChanged.raise(value_);
}

void Dropdown::setValueSilently(int index) {
    // With 3 options, 7 becomes 2 and -1 becomes 0. The inner maximum keeps the upper bound at 0
    // when there are no options.
    value_ = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    if (caption_) caption_->setText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::open() {
    if (isOpen() || !list_ || !item_ || options_.empty() || !running()) return;
    Node& blocker = Node::create("Blocker", &Canvas::of(node()).node());
    blocker.setAnchors(Vec2(0), Vec2(1));
    blocker.setSizeDelta(Vec2(0));
    blocker.add<SortingOverride>().setOrder(blockerOrder);
    blocker.add<PointerArea>().pressed.subscribe(this, [this](const PointerEvent&) { close(); });
    blocker_ = blocker;
    list_->getOrAdd<SortingOverride>().setOrder(listOrder);
    list_->setActive(true);
    for (int index = 0; index < static_cast<int>(options_.size()); ++index) addRow(index);
    // Needs the rows to exist. The value is a valid row because the options are not empty and it
    // was clamped to them.
    if (auto* scroll = list_->findBelow<ScrollView>()) scroll->centerOn(*rows_[value_]);
}

void Dropdown::close() {
    if (!isOpen()) return;
    blocker_->destroy();
    blocker_ = nullptr;
    for (const Handle<Node>& row : std::exchange(rows_, {})) {
        if (row) row->destroy();
    }
    if (list_) list_->setActive(false);
}

void Dropdown::addRow(int index) {
    Node& row = item_->node().clone(item_->node().parent());
    row.setName(std::to_string(index));
    auto& toggle = row.get<Toggle>();
    // Set silently and before subscribing, so that the row shown as on at the start does not count
    // as a choice.
    toggle.setOnSilently(index == value_);
    if (auto* label = row.findBelow<Label>()) label->setText(options_[index]);
    toggle.onChanged.subscribe(this, [this, index](bool on) {
        // A row that goes off because a group put another on is no choice; the other row's turn is.
        if (on || !anyRowOn()) choose(index);
    });
    row.setActive(true);
    rows_.emplace_back(row);
}

void Dropdown::choose(int index) {
    setValueSilently(index);
    // Listeners run while the list is still open. One that sets new options closes it itself, and
    // the call below then does nothing.
    onChanged.raise(value_);
    close();
}

bool Dropdown::anyRowOn() const {
    return std::ranges::any_of(rows_, [](const Handle<Node>& row) { return row && row->get<Toggle>().isOn(); });
}
