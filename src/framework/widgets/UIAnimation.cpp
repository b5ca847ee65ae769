/*
 * Pops a node in and out by scale, in proportion to the scale it had at wake. Opening runs from
 * 0.7 through 1.3 to 1 times that size. Both directions share one sequence, so starting either
 * stops the other.
 */
#include "framework/widgets/UIAnimation.h"

#include "engine/core/Clock.h"

REGISTER_COMPONENT(UIAnimation);

namespace {

constexpr float Small = 0.7f;
constexpr float Large = 1.3f;

}  // namespace

void UIAnimation::wake() {
    localScale_ = node().localScale();
    miniScale_ = localScale_ * Small;
    maxScale_ = localScale_ * Large;
}

void UIAnimation::show() {
    node().setActive(true);
    currentSequence_.kill();
    node().setLocalScale(miniScale_);
    currentSequence_ =
        Sequence(this).append(Tween::scale(node(), maxScale_, 0.1f)).append(Tween::scale(node(), localScale_, 0.05f));
    if (Clock::stands()) currentSequence_.realTime();
}

void UIAnimation::close() {
    currentSequence_.kill();
    // An opening may have been cut off midway, so the shrink starts from the resting size.
    node().setLocalScale(localScale_);
    currentSequence_ = Sequence(this).append(Tween::scale(node(), miniScale_, 0.03f)).call([this] { onClose(); });
    if (Clock::stands()) currentSequence_.realTime();
}

void UIAnimation::onClose() {
    node().setActive(false);
    if (OnClose) OnClose();
}
