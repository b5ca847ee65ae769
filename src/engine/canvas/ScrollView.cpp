#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ScrollView);

namespace {

/// Local units a wheel notch scrolls.
constexpr float wheelNotch = 160;
/// How much of what the wheel still owes is moved each second, as a rate.
constexpr float wheelEase = 18;
/// The rate at which a coasting list slows; about half its speed is lost in a quarter of a second.
constexpr float friction = 2.8f;
/// Slower than this, in local units a second, coasting stops.
constexpr float restingSpeed = 4;
/// Past its end the content is stopped hard, then drawn back with this time constant in seconds.
constexpr float outsideBrake = 24;
constexpr float elasticReturn = 0.08f;
/// Closer than this to where it should rest, it is put there.
constexpr float snapDistance = 0.5f;
/// How quickly the measured speed of a dragged list follows the finger.
constexpr float velocitySmoothing = 12;

/// Dragged past the end, the content follows the finger less and less, and never more than a viewport beyond.
float stretched(float beyond, float viewportSize) {
    if (viewportSize <= 0) return 0;
    constexpr float stiffness = 0.55f;
    const float distance = std::abs(beyond);
    return std::copysign((1 - 1 / (distance * stiffness / viewportSize + 1)) * viewportSize, beyond);
}

}  // namespace

void ScrollView::fields(Fields& fields) {
    Component::fields(fields);
    fields("content", content_);
    fields("vertical", vertical_);
    fields("horizontal", horizontal_);
    fields("elastic", elastic_);
    fields("inertia", inertia_);
}

Rect ScrollView::travel() const {
    const Node& content = *content_;
    const Rect view = viewport().rect();
    const Vec2 place = content.anchoredPosition();
    const Rect at{Vec2(content.localPosition()) + content.rect().min,
                  Vec2(content.localPosition()) + content.rect().max};
    Rect travel{place, place};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis)) continue;
        const float spare = view.size()[axis] - at.size()[axis];
        if (spare >= 0) {
            // Too small to scroll: it rests against the side its pivot is on.
            const float resting = view.min[axis] + spare * content.pivot()[axis];
            travel.min[axis] = travel.max[axis] = place[axis] + resting - at.min[axis];
        } else {
            travel.min[axis] = place[axis] + view.max[axis] - at.max[axis];
            travel.max[axis] = place[axis] + view.min[axis] - at.min[axis];
        }
    }
    return travel;
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect range = travel();
    const Vec2 place = content_->anchoredPosition();
    Vec2 position = content_->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float length = range.max[axis] - range.min[axis];
        if (length > 0) position[axis] = clamp01((range.max[axis] - place[axis]) / length);
    }
    return position;
}

void ScrollView::setPosition(int axis, float position) {
    Layout::rebuild(*content_);
    const Rect range = travel();
    velocity_[axis] = 0;
    wheelDebt_[axis] = 0;
    moveTo(axis, range.max[axis] - clamp01(position) * (range.max[axis] - range.min[axis]));
}

void ScrollView::centerOn(const Node& item) {
    if (!item.isWithin(*content_)) fail("{} is not in the content of {}", item.path(), node().path());
    Layout::rebuild(*content_);
    const Node& view = viewport();
    const Vec2 middle = Vec2(view.toLocal(item.toWorld(Vec3(item.rect().center(), 0))));
    const Vec2 shift = view.rect().center() - middle;
    const Rect range = travel();
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis)) continue;
        velocity_[axis] = 0;
        wheelDebt_[axis] = 0;
        moveTo(axis, std::clamp(content_->anchoredPosition()[axis] + shift[axis], range.min[axis], range.max[axis]));
    }
}

void ScrollView::stop() {
    finger_.reset();
    velocity_ = Vec2(0);
    wheelDebt_ = Vec2(0);
}

bool ScrollView::wantsDrag(Vec2 direction) const {
    const bool mostlyAcross = std::abs(direction.x) > std::abs(direction.y);
    return (horizontal_ && vertical_) || (horizontal_ && mostlyAcross) || (vertical_ && !mostlyAcross);
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    finger_ = event.finger;
    velocity_ = Vec2(0);
    wheelDebt_ = Vec2(0);
    grip_ = content_->anchoredPosition() - Canvas::screenToLocal(viewport(), event.position);
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (finger_ != event.finger) return;
    const Vec2 wanted = Canvas::screenToLocal(viewport(), event.position) + grip_;
    const Rect range = travel();
    const Vec2 viewSize = viewport().rect().size();
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis)) continue;
        const float inside = std::clamp(wanted[axis], range.min[axis], range.max[axis]);
        moveTo(axis, elastic_ ? inside + stretched(wanted[axis] - inside, viewSize[axis]) : inside);
    }
}

void ScrollView::onEndDrag(const PointerEvent& event) {
    if (finger_ != event.finger) return;
    finger_.reset();
    if (!inertia_) velocity_ = Vec2(0);
}

void ScrollView::onWheel(const PointerEvent& event) {
    Vec2 turn = event.wheel;
    // A plain mouse wheel also scrolls a list that only goes sideways.
    if (horizontal_ && !vertical_ && turn.x == 0) turn = Vec2(-turn.y, 0);
    velocity_ = Vec2(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (scrolls(axis)) wheelDebt_[axis] -= turn[axis] * wheelNotch;
    }
}

void ScrollView::moveTo(int axis, float place) {
    Vec2 position = content_->anchoredPosition();
    position[axis] = place;
    content_->setAnchoredPosition(position);
}

void ScrollView::coast(int axis, float seconds) {
    const Rect range = travel();
    float place = content_->anchoredPosition()[axis];
    if (wheelDebt_[axis] != 0) {
        float step = wheelDebt_[axis] * std::min(1.f, seconds * wheelEase);
        if (std::abs(wheelDebt_[axis] - step) < snapDistance) step = wheelDebt_[axis];
        const float goal = std::clamp(place + step, range.min[axis], range.max[axis]);
        // The wheel never stretches the content: at an end, what it still owes is forgotten.
        wheelDebt_[axis] = goal == place + step ? wheelDebt_[axis] - step : 0;
        place = goal;
    }
    const float inside = std::clamp(place, range.min[axis], range.max[axis]);
    const float beyond = place - inside;
    float& speed = velocity_[axis];
    if (beyond != 0 && elastic_) {
        if (speed * beyond > 0) {
            speed *= std::exp(-outsideBrake * seconds);
            place += speed * seconds;
            if (std::abs(speed) < restingSpeed) speed = 0;
        } else {
            speed = 0;
            place = inside + beyond * std::exp(-seconds / elasticReturn);
            if (std::abs(place - inside) < snapDistance) place = inside;
        }
    } else if (beyond != 0) {
        speed = 0;
        place = inside;
    } else if (inertia_ && speed != 0) {
        place += speed * seconds;
        speed *= std::exp(-friction * seconds);
        if (std::abs(speed) < restingSpeed) speed = 0;
        if (!elastic_) place = std::clamp(place, range.min[axis], range.max[axis]);
    }
    if (place != content_->anchoredPosition()[axis]) moveTo(axis, place);
}

void ScrollView::onEnable() {
    if (content_) lastPlace_ = content_->anchoredPosition();
}

void ScrollView::lateUpdate() {
    if (!content_) return;
    const float seconds = Clock::realDeltaTime();
    if (seconds <= 0) return;
    const Vec2 place = content_->anchoredPosition();
    if (isDragging()) {
        const Vec2 measured = (place - lastPlace_) / seconds;
        velocity_ = glm::mix(velocity_, measured, std::min(1.f, seconds * velocitySmoothing));
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            if (scrolls(axis)) coast(axis, seconds);
        }
    }
    const Vec2 now = content_->anchoredPosition();
    if (now != lastPlace_) onScrolled.raise(normalizedPosition());
    lastPlace_ = now;
}
