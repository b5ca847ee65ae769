/*
 * Keeps the camera rig over the followed point and plays short height changes on the camera node
 * under it. The two never fight, because following moves the rig while the animations move only
 * the camera's local height. Both are driven by game events subscribed on waking.
 */
#include "battle/arena/CameraFollow.h"

#include "battle/arena/ArenaRoles.h"
#include "engine/scene/Fields.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(CameraFollow);

namespace {

constexpr Vec3 lookingDown{90, 0, 0};

float rigHeight() {
    return GameConfig::cameraHight + GameConfig::cameraHightAdd;
}

}  // namespace

void CameraFollow::fields(Fields& fields) {
    Component::fields(fields);
    fields("cameraTs", cameraTs);
}

void CameraFollow::wake() {
    GameEvents::CenterPointPosition.subscribe(this, &CameraFollow::follow);
    GameEvents::OnViewChange.subscribe(this, &CameraFollow::OnViewChange);
    GameEvents::OnGameOver.subscribe(this, &CameraFollow::onGameOver);
    GameEvents::OnCameraFarFromAni.subscribe(this, &CameraFollow::OnCameraFarFromAni);
    // The height set in the scene becomes the base, so it must be read before the first follow
    // overwrites it.
    GameConfig::cameraHight = node().position().y;
}

void CameraFollow::follow(Vec3 target) {
    lastTarget_ = target;
    node().setPosition(Vec3(target.x, rigHeight(), target.z));
}

void CameraFollow::OnViewChange(bool isStart) {
    if (!isStart) return;
    const Node* player = ArenaRoles::livingPlayer();
    // With no living player the rig goes over the last followed point.
    const Vec3 over = player ? player->position() : lastTarget_;
    node().setLocalRotation(noRotation);
    node().setPosition(Vec3(over.x, rigHeight(), over.z));
    node().snap();
    // Ends any running move first, or it would pull the camera away from the zero position set
    // below.
    stopMove();
    if (cameraTs) {
        cameraTs->setLocalEuler(lookingDown);
        cameraTs->setLocalPosition(Vec3(0));
    }
}

void CameraFollow::OnCameraFarFromAni(float hight, float timer) {
    const bool restore = timer < 0;
    if (isFarForm_ && !restore) return;
    if (!cameraTs) return;
    // Must come before the flag is set, since stopMove clears it.
    stopMove();
    isFarForm_ = true;
    Node& camera = *cameraTs;
    Sequence sequence(this);
    if (restore) {
        sequence.append(Tween::localMove(camera, Axis::Y, 0, HarpoonsReset));
    } else if (hight < 0) {
        // Has no way back: the camera stays low after the flag clears, until a restore or a new
        // set-up.
        sequence.append(Tween::localMove(camera, Axis::Y, hight, HarpoonsZoomIn));
    } else {
        // A height of 4 with a timer of 0.5 rises for half a second and returns in another half,
        // refusing other non-restore requests for the whole second.
        sequence.append(Tween::localMove(camera, Axis::Y, hight, timer));
        sequence.append(Tween::localMove(camera, Axis::Y, 0, timer));
    }
    sequence.call([this] { isFarForm_ = false; });
    cameraSequence_ = sequence;
}

void CameraFollow::onGameOver() {
    stopMove();
}

void CameraFollow::stopMove() {
    cameraSequence_.kill();
    // Cleared here because a killed sequence may not reach its closing call, and a flag left set
    // would refuse later moves.
    isFarForm_ = false;
}
