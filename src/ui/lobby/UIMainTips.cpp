/*
 * Runs an idle countdown that ends in a pointing finger on the merge board. A release restarts the
 * countdown and a press cancels it; when it runs out, the board is asked for a pair, and one
 * finger drags between the two spots or the other is simply switched on. The recycling hint
 * arrives by event and shares the drag finger and its tween, so whichever hint is up first blocks
 * the other.
 */
#include "ui/lobby/UIMainTips.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "ui/collection/ComposeUnit.h"

REGISTER_COMPONENT(UIMainTips);

namespace {

constexpr const char* hintName = "ShowCompoundTips";

}  // namespace

void UIMainTips::fields(Fields& fields) {
    Component::fields(fields);
    fields("moveFinger", moveFinger);
    fields("clickFinger", clickFinger);
    fields("composeUnit", composeUnit);
}

void UIMainTips::wake() {
    GameEvents::OnMainToRubbish.subscribe(this, &UIMainTips::OnMainToRubbish);
}

void UIMainTips::start() {
    StartTime();
}

bool UIMainTips::active() {
    // Strictly above the limit: fish 4 is still quiet, and fish 5 is the first with hints.
    return UserData::Manage().curremtMaxRoleId() > quietUpToFish;
}

bool UIMainTips::fingerShows() const {
    return (moveFinger && moveFinger->activeSelf()) || (clickFinger && clickFinger->activeSelf());
}

void UIMainTips::StartTime() {
    if (!active()) return;
    // Cancelling first keeps a single countdown: a release 4 seconds into one starts the full 10
    // again.
    cancel(hintName);
    after(hintName, idleSeconds, [this] { ShowCompoundTips(); });
}

void UIMainTips::StopTiming() {
    // Hiding is done whatever the fish: a finger left up would otherwise drift over the tutorial's own for good.
    cancel(hintName);
    drag_.kill();
    if (moveFinger) moveFinger->setActive(false);
    if (clickFinger) clickFinger->setActive(false);
}

void UIMainTips::update() {
    if (Input::wasPointerPressed() || !GameConfig::isMainTipsOpen) {
        // While hints are switched off this branch runs each frame, so it stops only what is up or
        // pending.
        if (fingerShows() || isPending(hintName)) StopTiming();
    } else if (Input::wasPointerReleased() && GameConfig::isMainTipsOpen) {
        StartTime();
    }
}

void UIMainTips::ShowCompoundTips() {
    if (fingerShows() || !composeUnit || !moveFinger) return;
    const auto pair = composeUnit->FindCompoundPosition();
    if (!pair) {
        if (clickFinger) clickFinger->setActive(true);
        return;
    }
    // The drag sets local positions, so both screen points are first converted into the space of
    // the finger's parent.
    const Node& parent = *moveFinger->parent();
    drag(Vec3(Canvas::screenToLocal(parent, pair->first), 0), Vec3(Canvas::screenToLocal(parent, pair->second), 0));
}

void UIMainTips::OnMainToRubbish(const std::vector<Vec3>& points) {
    // A new player's board is one fish in one nest: the tutorial points there, not at the bin.
    if (!active() || fingerShows() || !moveFinger || points.size() < 2) return;
    const Node& parent = *moveFinger->parent();
    drag(parent.toLocal(points[0]), parent.toLocal(points[1]));
}

void UIMainTips::drag(Vec3 from, Vec3 to) {
    moveFinger->setLocalPosition(from);
    moveFinger->setActive(true);
    drag_.kill();
    drag_ = Tween::localMove(*moveFinger, to, dragSeconds).loops(Tween::forever);
}
