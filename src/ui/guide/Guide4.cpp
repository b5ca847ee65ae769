/*
 * Plays a drag lesson on the real board. The start raises the first two slots and the dragged card
 * in the drawing order and slides a finger between them; presses and drags are then passed to the
 * board's ComposeUnit, and a release after a press on a slot calls end, which finishes the guide
 * step and drops the card. The ComposeUnit must be found before the slots, which are looked up
 * through it, and end, stop and onDestroy all put the layers back through restoreLayers.
 */
#include "ui/guide/Guide4.h"

#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/SortingOverride.h"
#include "engine/core/Fault.h"
#include "engine/scene/Node.h"
#include "framework/windows/UIWindow.h"
#include "game/tutorial/GuideManage.h"
#include "ui/collection/ComposeItem.h"
#include "ui/collection/ComposeUnit.h"

REGISTER_COMPONENT(Guide4);

namespace {

constexpr int pairSize = 2;
constexpr int dragLayer = 2;

/// The parent of every window, where the tutorial finds the board as it finds its buttons.
Node& windowsParent(const Node& page) {
    UIWindow* window = page.findAbove<UIWindow>();
    if (!window || !window->node().parent()) fail("the merge lesson is not on a window");
    return *window->node().parent();
}

}  // namespace

void Guide4::start() {
    try {
        Node& board = windowsParent(node()).child(boardPath);
        composeUnit = &board.child<ComposeUnit>("ComposeUnit");
        liftSlots();
        startFinger();
    } catch (const std::exception& error) {
        // A page or board without its parts must not hold the tutorial: the lesson ends as if the player had failed.
        std::fputs(fmt::format("the merge lesson cannot start: {}\n", error.what()).c_str(), stderr);
        end();
    }
}

void Guide4::liftSlots() {
    Node& slots = pair();
    if (slots.childCount() < pairSize) fail("the board's first layout holds no two slots");
    for (int i = 0; i < pairSize; ++i) {
        SortingOverride& layer = slots.childAt(i).getOrAdd<SortingOverride>();
        layer.setOrder(slotOrder);
        layer.setEnabled(true);
        canvasArr[i] = &layer;
    }
    Node& drag = composeUnit->node().child("DragItem");
    // Asked before getOrAdd, which would make the answer true in every case; restoreLayers uses it
    // to leave the card's layer on or off.
    dragHadLayer_ = drag.tryGet<SortingOverride>() != nullptr;
    SortingOverride& layer = drag.getOrAdd<SortingOverride>();
    layer.setOrder(dragOrder);
    layer.setEnabled(true);
    canvasArr[dragLayer] = &layer;
}

Node& Guide4::pair() const {
    return composeUnit->node().parent()->child(pairPath);
}

void Guide4::startFinger() {
    Node& tips = node().child("Tips");
    finger = node().child("Tips/Finger");
    const Vec3 from = pair().childAt(1).position();
    const Vec3 to = pair().childAt(0).position();
    // The tips stand on the second slot; the finger slides from there to the first, over and over.
    tips.setPosition(Vec3(from.x, from.y, tips.position().z));
    const Vec3 start = finger->localPosition();
    finger->setLocalPosition(Vec3(0, start.y, start.z));
    finger->setActive(true);
    // Measured after the tips have moved, in their own space. If the first slot lies 150 units to
    // the left, the result is -150 and the finger slides from 0 to -150.
    const float distance = tips.toLocal(to).x;
    fingerTween_ = Tween::localMove(*finger, Axis::X, distance, fingerSeconds).loops(Tween::forever);
}

void Guide4::onPointerDown(const PointerEvent& event) {
    if (ended_ || !composeUnit) return;
    judgeBaseIndex = composeUnit->FindClickJudgeBase(event.position);
}

void Guide4::onDrag(const PointerEvent& event) {
    // The lifted card follows the finger, as on the board itself.
    if (composeUnit) static_cast<DragHandler&>(*composeUnit).onDrag(event);
}

void Guide4::onPointerUp(const PointerEvent& /*event*/) {
    if (ended_ || judgeBaseIndex < 0) return;
    end();
}

void Guide4::end() {
    if (ended_) return;
    ended_ = true;
    restoreLayers();
    // Copied so that the drop below does not depend on this page's fields after TryOverGuide; with
    // ended_ already set, a stop() during that call leaves the card alone.
    const int pressed = judgeBaseIndex;
    judgeBaseIndex = -1;
    Handle<ComposeUnit> unit = composeUnit;
    GuideManage::Instance().TryOverGuide();
    if (!unit) return;
    if (pressed == 0 || pressed == 1) {
        Node* slots = unit->node().parent() ? unit->node().parent()->find(pairPath) : nullptr;
        // A press on slot 0 drops on slot 1 and a press on 1 drops on 0, wherever the finger was
        // let go.
        const Node* other = slots && slots->childCount() >= pairSize ? &slots->childAt(1 - pressed) : nullptr;
        if (other) {
            unit->DoPointerUp(Canvas::localToScreen(*other), false);
            return;
        }
    }
    // Reached when the press was on neither slot of the pair, or the other slot is gone.
    unit->DoPointerUp(Vec2(0), true);
}

void Guide4::restoreLayers() {
    fingerTween_.kill();
    if (finger) finger->setActive(false);
    for (int i = 0; i < pairSize; ++i) {
        // The slots' layers are only switched off, not removed, while the card's layer stays on if
        // it had one before the lesson.
        if (canvasArr[i]) canvasArr[i]->setEnabled(false);
    }
    if (SortingOverride* drag = canvasArr[dragLayer].get()) {
        drag->setOrder(dragRestOrder);
        drag->setEnabled(dragHadLayer_);
    }
    // With the handles emptied, a second call, as from onDestroy after stop, changes no layer.
    canvasArr = {};
}

void Guide4::stop() {
    // Skipped once end has run, since end makes its own drop.
    if (!ended_ && composeUnit && composeUnit->isDragging()) {
        // A card lifted by this lesson goes back to its own slot.
        const int pressed = judgeBaseIndex;
        if (pressed >= 0 && pressed < static_cast<int>(composeUnit->slots().size()))
            composeUnit->DoPointerUp(Canvas::localToScreen(composeUnit->slots()[pressed]->node()), false);
    }
    ended_ = true;
    restoreLayers();
    destroy();
}

void Guide4::onDestroy() {
    restoreLayers();
}
