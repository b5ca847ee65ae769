/*
 * Moves the handbook's camera along its local z and switches between the lobby's and the
 * handbook's scenery. Drags arrive as events and go through dragTarget, which keeps them within
 * the active column; _isDefaultMove says which column's range and stops apply.
 */
#include "ui/atlas/HandbookCameraControl.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(HandbookCameraControl);

void HandbookCameraControl::fields(Fields& fields) {
    Component::fields(fields);
    fields("cameraMoveSpeed", cameraMoveSpeed);
    fields("cameraMoveRange", cameraMoveRange);
    fields("cameraMoveSpRange", cameraMoveSpRange);
    fields("fishAtPositions", fishAtPositions);
    fields("spFishAtPositions", spFishAtPositions);
    fields("defaultBg", defaultBg);
    fields("handbookBg", handbookBg);
    fields("handbookCamera", handbookCamera);
}

void HandbookCameraControl::wake() {
    instance_ = this;
    if (!defaultBg) defaultBg = Scene::find("Sea");
    // Starts with the lobby's scenery, after the search for "Sea" so that the found node is
    // covered as well.
    ShowOrHideBg(true);
    GameEvents::OnHandbookDrag.subscribe(this, &HandbookCameraControl::OnHandbookDrag);
}

void HandbookCameraControl::onDestroy() {
    GameEvents::OnHandbookDrag.unsubscribe(this);
    // Only the registered control clears the pointer, so destroying an older one does not
    // unregister its successor.
    if (instance_ == this) instance_ = nullptr;
}

void HandbookCameraControl::ShowOrHideBg(bool showDefault) {
    if (defaultBg) defaultBg->setActive(showDefault);
    if (handbookBg) handbookBg->setActive(!showDefault);
    if (handbookCamera) handbookCamera->setActive(!showDefault);
}

void HandbookCameraControl::SetHandbookCameraPosition(Vec3 pos, bool isTurn) {
    const int current = UserData::Manage().currentRoleId();
    if (isTurn) {
        // Ordinary stops are stored from index 0, so fish 3 uses entry 2. The special column is
        // indexed by the id's absolute value, so -3 uses entry 3. An id outside the active list
        // leaves `pos` as it was given.
        if (_isDefaultMove && current >= 1 && current <= static_cast<int>(fishAtPositions.size())) {
            pos = Vec3(0, 0, fishAtPositions[static_cast<size_t>(current - 1)]);
        } else if (!_isDefaultMove && std::abs(current) < static_cast<int>(spFishAtPositions.size())) {
            pos = Vec3(0, 0, spFishAtPositions[static_cast<size_t>(std::abs(current))]);
        }
    }
    node().setLocalPosition(pos);
}

float HandbookCameraControl::dragTarget(float z, bool isDown) const {
    const float lowest = _isDefaultMove ? cameraMoveRange : cameraMoveSpRange;
    // From -39.5 a step away aims at -40.5 and is held at -40. The inner min keeps the lower bound
    // at or below 0, as std::clamp requires, even if a range is set positive.
    return std::clamp(z + (isDown ? 1.0f : -1.0f), std::min(lowest, 0.0f), 0.0f);
}

void HandbookCameraControl::OnHandbookDrag(bool isDown) {
    const Vec3 at = node().localPosition();
    const float target = dragTarget(at.z, isDown);
    // Each event covers only a share of the step: speed 8 with a delta of 0.05 gives 0.4 of the
    // way. The cap at 1 keeps a long frame from overshooting the target.
    const float share = std::min(1.0f, cameraMoveSpeed * static_cast<float>(Clock::deltaTime()));
    node().setLocalPosition(Vec3(at.x, at.y, at.z + (target - at.z) * share));
}
