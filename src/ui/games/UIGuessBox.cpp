/*
 * Draws one box's amount and keeps its lid, amount text and animation in step with a single state.
 * The window calls Refresh for a new amount and SwitchState for each change; neither checks which
 * state came before.
 */
#include "ui/games/UIGuessBox.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(UIGuessBox);

namespace {

constexpr std::string_view body = "0";
constexpr std::string_view amountShown = "0/TMP";
constexpr std::string_view amountText = "0/TMP/Text";
constexpr std::string_view lid = "0/Lid";
constexpr std::string_view highlight = "tihuan";

std::string_view clipOf(UIGuessBox::BoxState state) {
    switch (state) {
        case UIGuessBox::BoxState::Default: return "fish_xiangzi_moren";
        case UIGuessBox::BoxState::Move: return "fish_xiangzi_guanbi";
        // Select and Show share the opening clip; the two states differ only in what curState()
        // tells the window.
        default: return "fish_xiangzi_dakai";
    }
}

}  // namespace

void UIGuessBox::fields(Fields& fields) {
    Component::fields(fields);
    fields("minValue", minValue_);
    fields("maxValue", maxValue_);
}

void UIGuessBox::setBounds(int minValue, int maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
}

void UIGuessBox::Refresh() {
    amount_ = Random::range(minValue_, maxValue_);
    child<Label>(amountText).setText(fmt::format("{}", amount_));
}

void UIGuessBox::SwitchState(BoxState state) {
    curState_ = state;
    Animation& animation = child<Animation>(body);
    animation.stop();
    const bool closed = state == BoxState::Move;
    // The amount shows exactly when the lid is off, so the shuffle gives nothing away.
    child(lid).setActive(closed);
    child(amountShown).setActive(!closed);
    animation.play(clipOf(state));
}

void UIGuessBox::SetTeXiaoActive(bool value) {
    child(highlight).setActive(value);
}
