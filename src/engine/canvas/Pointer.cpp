#include "engine/canvas/Pointer.h"

#include <map>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Device.h"
#include "engine/scene/Node.h"

namespace {

using Kind = InputEvent::Kind;
using Handlers = std::vector<Handle<Component>>;

/// How far a finger travels before a press becomes a drag. A trembling thumb should still tap.
constexpr float dragThresholdInches = 0.06f;

/// One finger from its down to its up.
struct Press {
    /// Tells a press from a later one on the same finger, for callbacks that release and press again.
    unsigned serial = 0;
    Handle<Node> touched;
    /// The node whose press handlers heard the down; they alone hear the up.
    Handle<Node> pressNode;
    Handlers pressHandlers;
    /// Where the drag will start looking, and those that have begun it.
    Handle<Node> dragCandidate;
    Handlers dragHandlers;
    PointerEvent event;
    /// Where the last drag event left the finger.
    Vec2 lastDragPosition{0};
    bool moved = false;
    /// A drag was looked for; whether anyone took it is in `dragHandlers`.
    bool dragDecided = false;
    bool outside = false;
};

std::map<int, Press>& presses() {
    static std::map<int, Press> instance;
    return instance;
}

unsigned nextSerial() {
    static unsigned serial = 0;
    return ++serial;
}

Press* pressOf(int finger, unsigned serial) {
    const auto found = presses().find(finger);
    return found != presses().end() && found->second.serial == serial ? &found->second : nullptr;
}

/// The running components of a node that are handlers of kind H and want that kind now.
template <class H>
Handlers handlersOn(const Node& node, bool (H::*wants)() const) {
    Handlers found;
    for (Component* component : node.components()) {
        auto* handler = dynamic_cast<H*>(component);
        if (handler && component->running() && (handler->*wants)()) found.emplace_back(component);
    }
    return found;
}

/// The node itself or its nearest ancestor with a handler of kind H that wants that kind now.
template <class H>
Node* nearestHandling(Node* node, bool (H::*wants)() const) {
    for (; node; node = node->parent()) {
        if (!handlersOn(*node, wants).empty()) return node;
    }
    return nullptr;
}

/// Calls each handler that is still alive, running or not: an up or an end is owed even to a hidden node.
template <class H>
void notify(const Handlers& handlers, void (H::*call)(const PointerEvent&), const PointerEvent& event) {
    for (const Handle<Component>& component : handlers) {
        if (auto* handler = dynamic_cast<H*>(component.get())) guarded([&] { (handler->*call)(event); });
    }
}

template <class H>
void notifyRunning(const Handlers& handlers, void (H::*call)(const PointerEvent&), const PointerEvent& event) {
    for (const Handle<Component>& component : handlers) {
        if (component && component->running()) notify<H>({component}, call, event);
    }
}

bool hasPointerHandler(const Node& node) {
    return std::ranges::any_of(node.components(), [](const Component* component) {
        return component->running() &&
               (dynamic_cast<const PressHandler*>(component) || dynamic_cast<const DragHandler*>(component) ||
                dynamic_cast<const WheelHandler*>(component));
    });
}

bool takesTouches(const Canvas::Entry& entry) {
    if (!entry.context.blocksTouches) return false;
    if (hasPointerHandler(*entry.node)) return true;
    return std::ranges::any_of(entry.node->components(), [](const Component* component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        return graphic && graphic->running() && graphic->takesTouches().value_or(false);
    });
}

bool insideClip(const Canvas::Entry& entry, Vec2 screenPoint) {
    const Vec3 world = Canvas::of(*entry.node).screenToWorld(screenPoint);
    return entry.context.clip.contains(Vec2(world));
}

bool filteredOut(const Node& node, Vec2 screenPoint) {
    for (const Node* at = &node; at; at = at->parent()) {
        for (const Component* component : at->components()) {
            const auto* filter = dynamic_cast<const HitFilter*>(component);
            if (filter && component->running() && !filter->takesTouchAt(screenPoint)) return true;
        }
    }
    return false;
}

float dragThreshold() {
    return Device::current().dpi() * dragThresholdInches;
}

void beginPress(int finger, Vec2 position) {
    Press press{.serial = nextSerial()};
    press.event = {.position = position, .pressPosition = position, .finger = finger};
    press.lastDragPosition = position;
    Node* touched = Pointer::hitTest(position);
    press.touched = touched;
    press.pressNode = nearestHandling(touched, &PressHandler::handlesPresses);
    if (press.pressNode) press.pressHandlers = handlersOn(*press.pressNode, &PressHandler::handlesPresses);
    press.dragCandidate = nearestHandling(touched, &DragHandler::handlesDrags);
    const Handlers downs = press.pressHandlers;
    const Handlers mayDrag =
        press.dragCandidate ? handlersOn(*press.dragCandidate, &DragHandler::handlesDrags) : Handlers{};
    const PointerEvent event = press.event;
    presses()[finger] = std::move(press);
    notify(downs, &PressHandler::onPointerDown, event);
    notify(mayDrag, &DragHandler::onMayDrag, event);
}

bool startsDragAtOnce(const Press& press) {
    if (!press.dragCandidate) return false;
    const Handlers handlers = handlersOn(*press.dragCandidate, &DragHandler::handlesDrags);
    return std::ranges::any_of(handlers, [](const Handle<Component>& component) {
        const auto* handler = dynamic_cast<const DragHandler*>(component.get());
        return handler && handler->dragsAtOnce();
    });
}

/// The touched node or its nearest ancestor with a drag handler that wants to go this way.
Node* dragTaker(const Press& press, Vec2 direction) {
    for (Node* node = press.touched.get(); node; node = node->parent()) {
        for (const Handle<Component>& component : handlersOn(*node, &DragHandler::handlesDrags)) {
            const auto* handler = dynamic_cast<const DragHandler*>(component.get());
            if (handler && handler->wantsDrag(direction)) return node;
        }
    }
    return nullptr;
}

/// Decides, once the finger has gone far enough, who drags; returns whether a drag began. A node that takes the drag
/// from the pressed one leaves it its up at once, with no click to follow.
bool tryBeginDrag(int finger, unsigned serial) {
    Press& press = *pressOf(finger, serial);
    const Vec2 travel = press.event.position - press.event.pressPosition;
    const float needed = startsDragAtOnce(press) ? 0 : dragThreshold();
    if (sqrLength(travel) == 0 || glm::length(travel) < needed) return false;
    press.dragDecided = true;
    Node* taker = press.touched && press.touched->active() ? dragTaker(press, travel) : nullptr;
    if (!taker) return false;
    press.event.dragging = true;
    const PointerEvent event = press.event;
    Handlers ups;
    if (press.pressNode != taker) {
        ups = std::exchange(press.pressHandlers, {});
        press.pressNode = nullptr;
    }
    notify(ups, &PressHandler::onPointerUp, event);
    Press* still = pressOf(finger, serial);
    if (!still) return false;
    still->dragHandlers = handlersOn(*taker, &DragHandler::handlesDrags);
    const Handlers begun = still->dragHandlers;
    notify(begun, &DragHandler::onBeginDrag, event);
    return pressOf(finger, serial) != nullptr;
}

void sendDrag(int finger, unsigned serial) {
    Press& press = *pressOf(finger, serial);
    press.event.delta = press.event.position - press.lastDragPosition;
    press.lastDragPosition = press.event.position;
    const Handlers handlers = press.dragHandlers;
    const PointerEvent event = press.event;
    notifyRunning(handlers, &DragHandler::onDrag, event);
}

/// A finger that has hardly moved is on the node it pressed, even if that node has since shrunk under it, as buttons
/// do when they sink.
bool staysOn(const Press& press) {
    const bool hardlyMoved = glm::length(press.event.position - press.event.pressPosition) < dragThreshold();
    return hardlyMoved || Pointer::pressTarget(press.event.position) == press.pressNode.get();
}

void noticeExit(int finger, unsigned serial) {
    Press& press = *pressOf(finger, serial);
    if (!press.pressNode) return;
    const bool outside = !staysOn(press);
    if (std::exchange(press.outside, outside) || !outside) return;
    const Handlers handlers = press.pressHandlers;
    const PointerEvent event = press.event;
    notifyRunning(handlers, &PressHandler::onPointerExit, event);
}

/// What the moves since the last frame add up to: at most one drag event.
void settleMoves(int finger) {
    Press* press = presses().contains(finger) ? &presses()[finger] : nullptr;
    if (!press || !std::exchange(press->moved, false)) return;
    const unsigned serial = press->serial;
    noticeExit(finger, serial);
    if (!pressOf(finger, serial)) return;
    if (!pressOf(finger, serial)->dragDecided && !tryBeginDrag(finger, serial)) return;
    if (pressOf(finger, serial) && !pressOf(finger, serial)->dragHandlers.empty()) sendDrag(finger, serial);
}

void endPress(int finger, bool clicks) {
    const auto found = presses().find(finger);
    if (found == presses().end()) return;
    const Press press = std::move(found->second);
    presses().erase(found);
    PointerEvent event = press.event;
    event.delta = event.position - press.lastDragPosition;
    notify(press.pressHandlers, &PressHandler::onPointerUp, event);
    if (clicks && press.pressNode && press.pressNode->active() && staysOn(press)) {
        notify(handlersOn(*press.pressNode, &PressHandler::handlesPresses), &PressHandler::onPointerClick, event);
    }
    notify(press.dragHandlers, &DragHandler::onEndDrag, event);
}

void sendWheel(const InputEvent& input) {
    Node* node = nearestHandling(Pointer::hitTest(input.position), &WheelHandler::handlesWheel);
    if (!node) return;
    const PointerEvent event{
        .position = input.position, .pressPosition = input.position, .wheel = input.wheel, .finger = input.finger};
    notify(handlersOn(*node, &WheelHandler::handlesWheel), &WheelHandler::onWheel, event);
}

void move(int finger, Vec2 position) {
    const auto found = presses().find(finger);
    if (found == presses().end() || found->second.event.position == position) return;
    found->second.event.position = position;
    found->second.moved = true;
}

}  // namespace

Node* Pointer::hitTest(Vec2 screenPoint) {
    const std::vector<Canvas::Entry> entries = Canvas::entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!takesTouches(*entry) || !Canvas::contains(*entry->node, screenPoint)) continue;
        if (!insideClip(*entry, screenPoint) || filteredOut(*entry->node, screenPoint)) continue;
        return entry->node;
    }
    return nullptr;
}

Node* Pointer::pressTarget(Vec2 screenPoint) {
    return nearestHandling(hitTest(screenPoint), &PressHandler::handlesPresses);
}

std::vector<Node*> Pointer::touchables() {
    const Rect screen{Vec2(0), Vec2(Device::current().screenSize)};
    std::vector<Node*> found;
    for (const Canvas::Entry& entry : Canvas::entries()) {
        if (!takesTouches(entry)) continue;
        const Canvas& canvas = Canvas::of(*entry.node);
        const Rect bounds = Canvas::worldBounds(*entry.node).intersection(entry.context.clip);
        const Rect shown{Vec2(canvas.worldToScreen(Vec3(bounds.min, 0))),
                         Vec2(canvas.worldToScreen(Vec3(bounds.max, 0)))};
        if (!bounds.empty() && !shown.intersection(screen).empty()) found.push_back(entry.node);
    }
    return found;
}

void Pointer::press(Node& node, int finger) {
    if (presses().contains(finger) || !node.active()) return;
    const Vec2 middle = Canvas::localToScreen(node, node.rect().center());
    const Node* cover = hitTest(middle);
    if (!cover || !cover->isWithin(node)) return;
    beginPress(finger, middle);
}

void Pointer::release(int finger) {
    endPress(finger, true);
}

void Pointer::cancelAll() {
    while (!presses().empty()) endPress(presses().begin()->first, false);
}

void Pointer::dispatch() {
    const std::vector<InputEvent> events = Input::events();
    std::vector<int> moved;
    for (const InputEvent& event : events) {
        const bool primary = event.button == PointerButton::Primary;
        switch (event.kind) {
            case Kind::PointerDown:
                if (!primary) break;
                settleMoves(event.finger);
                endPress(event.finger, false);
                beginPress(event.finger, event.position);
                break;
            case Kind::PointerMove:
                move(event.finger, event.position);
                if (std::ranges::find(moved, event.finger) == moved.end()) moved.push_back(event.finger);
                break;
            case Kind::PointerUp:
                if (!primary) break;
                move(event.finger, event.position);
                settleMoves(event.finger);
                endPress(event.finger, true);
                break;
            case Kind::Wheel: sendWheel(event); break;
            default: break;
        }
    }
    for (int finger : moved) settleMoves(finger);
}
