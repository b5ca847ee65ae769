#include "drive/Touch.h"

#include "drive/Frames.h"
#include "drive/Shown.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"

namespace {

using Kind = InputEvent::Kind;

/// A drag this many frames long is a deliberate swipe rather than a flick.
constexpr int slideFrames = 12;
/// Places tried across a node, on a grid of this many a side, after its middle.
constexpr int aimGrid = 5;

bool onScreen(Vec2 point) {
    const Vec2 screen(Device::current().screenSize);
    return point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
}

/// Who should get a touch meant for the node: the node itself, or for one that takes none, such as the label of a
/// button, the nearest node above that does.
const Node* receiver(const Node& node) {
    const std::vector<Node*> takers = Pointer::touchables();
    const Node* at = &node;
    while (at && std::ranges::find(takers, at) == takers.end()) at = at->parent();
    return at;
}

/// The touch belongs to the node when it lands on it, on something of its own, or on the control it is part of.
bool takenBy(const Node& node, const Node* hit) {
    return hit && (hit == &node || hit->isWithin(node) || hit == receiver(node));
}

Vec2 screenPoint(const Node& node, Vec2 fraction) {
    const Rect rect = node.rect();
    return Canvas::localToScreen(node, rect.min + (rect.max - rect.min) * fraction);
}

bool takesAt(const Node& node, Vec2 point) {
    return onScreen(point) && takenBy(node, Pointer::hitTest(point));
}

}  // namespace

std::optional<Vec2> Touch::reachablePoint(const Node& node) {
    if (!Shown::isShown(node)) return std::nullopt;
    const Vec2 middle = screenPoint(node, Vec2(0.5f));
    if (takesAt(node, middle)) return middle;
    for (int row = 0; row < aimGrid; ++row) {
        for (int column = 0; column < aimGrid; ++column) {
            const Vec2 point = screenPoint(node, (Vec2(column, row) + 0.5f) / float(aimGrid));
            if (takesAt(node, point)) return point;
        }
    }
    return std::nullopt;
}

Vec2 Touch::aimAt(const Node& node) {
    if (!Shown::isShown(node)) fail("{} is hidden", node.path());
    if (const std::optional<Vec2> point = reachablePoint(node)) return *point;
    const Vec2 middle = screenPoint(node, Vec2(0.5f));
    const Node* hit = onScreen(middle) ? Pointer::hitTest(middle) : nullptr;
    if (!onScreen(middle)) fail("{} is off the screen", node.path());
    if (!hit) fail("{} takes no touch", node.path());
    fail("{} would take the touch meant for {}", hit->path(), node.path());
}

std::optional<Vec2> Touch::aimSomewhere(const Node& node, RandomStream& random) {
    constexpr int tries = 8;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const Vec2 point = screenPoint(node, {random.range(0.05f, 0.95f), random.range(0.05f, 0.95f)});
        if (takesAt(node, point)) return point;
    }
    return std::nullopt;
}

Vec2 Touch::offset(const Node& node, Vec2 point, Vec2 canvasUnits) {
    const Node& canvas = Canvas::of(node).node();
    return Canvas::localToScreen(canvas, Canvas::screenToLocal(canvas, point) + canvasUnits);
}

void Touch::push(Kind kind, Vec2 point) {
    position_ = point;
    Input::push({.kind = kind, .position = point});
    Frames::run();
}

void Touch::press(Vec2 point) {
    if (down_) release();
    // Over and down in the one frame, so that the finger lands where it was aimed: a window still sliding in would
    // otherwise have moved another button under it by the next frame.
    Input::push({.kind = Kind::PointerMove, .position = point});
    down_ = true;
    push(Kind::PointerDown, point);
}

void Touch::slideTo(Vec2 point) {
    const Vec2 start = position_;
    for (int frame = 1; frame <= slideFrames; ++frame)
        push(Kind::PointerMove, glm::mix(start, point, float(frame) / slideFrames));
}

void Touch::release() {
    if (!down_) fail("no finger is down");
    down_ = false;
    push(Kind::PointerUp, position_);
}

void Touch::tap(Vec2 point) {
    press(point);
    release();
}

void Touch::drag(Vec2 from, Vec2 to) {
    press(from);
    slideTo(to);
    release();
}
