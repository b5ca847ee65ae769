/*
 * Cycles a localizer through the keys in textArray_, driven by the clock in update and restarted
 * by onEnable. An empty list or a missing localizer leaves the text alone.
 */
#include "battle/hud/TextAnimation.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "framework/localization/LocalizationConfig.h"

REGISTER_COMPONENT(TextAnimation);

void TextAnimation::fields(Fields& fields) {
    Component::fields(fields);
    fields("textArray", textArray_);
}

void TextAnimation::onEnable() {
    if (!showText_) showText_ = node().tryGet<LocalizationConfig>();
    index_ = 0;
    lastSwitch_ = Clock::time();
    showKey();
}

void TextAnimation::update() {
    if (textArray_.empty() || Clock::time() - lastSwitch_ <= switchSeconds) return;
    // Counts from now, not from when the switch was due, so a long frame moves on by one key and
    // skips none.
    lastSwitch_ = Clock::time();
    index_ = (index_ + 1) % static_cast<int>(textArray_.size());
    showKey();
}

void TextAnimation::showKey() {
    if (showText_ && !textArray_.empty()) showText_->SetKey(textArray_[index_]);
}
