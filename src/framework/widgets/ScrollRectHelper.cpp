/*
 * Eases a scroll view towards a target position, with the page stops spread evenly from 0 to 1.
 * Until `CalcListPageValue` runs, 0 is the only stop, so the content has to be filled before that
 * call. Page steps and a released drag set the target and raise the page event; `update` then does
 * the moving, and holds off during a drag.
 */
#include "framework/widgets/ScrollRectHelper.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/canvas/ScrollView.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ScrollRectHelper);

void ScrollRectHelper::fields(Fields& fields) {
    Component::fields(fields);
    fields("smooting", smooting);
    fields("countPerPage", countPerPage);
}

ScrollView& ScrollRectHelper::view() {
    if (!srect_) srect_ = &get<ScrollView>();
    return *srect_;
}

void ScrollRectHelper::CalcListPageValue() {
    // Children added after the first call do not change the pages.
    if (std::exchange(isCalc_, true)) return;
    const int children = view().content().childCount();
    // The last page's index, not the count: 25 children at 10 a page give ceil(2.5) - 1 = 2, with
    // stops 0, 0.5 and 1.
    totalPages_ = std::ceil(static_cast<float>(children) / static_cast<float>(countPerPage)) - 1;
    if (children == 0 || totalPages_ <= 0) return;
    for (int page = 1; page <= static_cast<int>(totalPages_); ++page) listPageValue_.push_back(page / totalPages_);
}

void ScrollRectHelper::update() {
    if (!isDrag_) {
        ScrollView& scroll = view();
        const float now = scroll.horizontalPosition();
        // Capped at 1 so that a long frame lands on the target instead of passing it.
        scroll.setHorizontalPosition(now + (targetPos_ - now) * std::min(1.f, Clock::deltaTime() * smooting));
    }
    if (Input::wasKeyPressed(Key::Left)) PressLeft();
    if (Input::wasKeyPressed(Key::Right)) PressRight();
}

void ScrollRectHelper::goTo(int page) {
    // A step past either end stays on that page but still raises the event.
    page = std::clamp(page, 0, static_cast<int>(listPageValue_.size()) - 1);
    setNowIndex(static_cast<float>(page));
    targetPos_ = listPageValue_[page];
}

void ScrollRectHelper::PressLeft() {
    goTo(static_cast<int>(std::lround(nowindex_)) - 1);
}

void ScrollRectHelper::PressRight() {
    goTo(static_cast<int>(std::lround(nowindex_)) + 1);
}

void ScrollRectHelper::SwitchPage(int index) {
    if (index < 0 || index >= std::ssize(listPageValue_)) return;
    goTo(index);
    // Already at the target, so `update` has no distance left to glide.
    view().setHorizontalPosition(targetPos_);
}

void ScrollRectHelper::setNowIndex(float index) {
    nowindex_ = index;
    OnIndexSwitch.raise(static_cast<int>(std::lround(index)));
}

std::string ScrollRectHelper::PageText() const {
    return fmt::format("{}/{}", std::lround(nowindex_) + 1, std::lround(totalPages_) + 1);
}

void ScrollRectHelper::onBeginDrag(const PointerEvent&) {
    isDrag_ = true;
}

void ScrollRectHelper::onEndDrag(const PointerEvent&) {
    isDrag_ = false;
    const float now = view().horizontalPosition();
    int nearest = 0;
    for (int page = 1; page < std::ssize(listPageValue_); ++page) {
        // A tie goes to the earlier page: released at 0.25 between stops 0 and 0.5, it returns to
        // 0.
        if (std::abs(listPageValue_[page] - now) < std::abs(listPageValue_[nearest] - now)) nearest = page;
    }
    targetPos_ = listPageValue_[nearest];
    setNowIndex(static_cast<float>(nearest));
}
