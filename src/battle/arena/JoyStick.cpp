/*
 * Turns touches into a steering direction. A press stores the start point and shows the stick,
 * drags set the knob's offset from that point, and update sends the knob's direction while it is
 * off centre. Lifting the finger or switching the stick off both end in release, which hides and
 * centres everything. The knob's local position is the only record of the direction.
 */
#include "battle/arena/JoyStick.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Device.h"
#include "engine/scene/Fields.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(JoyStick);

void JoyStick::setIsActive(bool active) {
    isActive_ = active;
    if (!active && joyStick_) joyStick_->release();
}

void JoyStick::fields(Fields& fields) {
    Component::fields(fields);
    fields("rocker", rocker);
    fields("trochalDisk", trochalDisk);
    fields("TempSqrDiameter", TempSqrDiameter);
    fields("Diameter", Diameter);
    fields("MinDiameter", MinDiameter);
    fields("screenWidth", screenWidth);
}

void JoyStick::wake() {
    // Turns the share into pixels in place: 0.5 on a screen 1920 wide becomes 960.
    screenWidth *= static_cast<float>(Device::current().screenSize.x);
    joyStick_ = this;
    GameEvents::OnGameFormalStart.subscribe(this, &JoyStick::OnGameFormalStart);
}

void JoyStick::onDestroy() {
    // A newer stick may have registered itself already, and its entry must survive the end of this
    // one.
    if (joyStick_ == this) joyStick_ = nullptr;
}

void JoyStick::setShowState(bool state) {
    // The disk needs a running match to show, while the knob follows the state alone; hiding works
    // for both at any time.
    if (trochalDisk) trochalDisk->setActive(state && GameConfig::GameOngoing);
    if (rocker) rocker->setActive(state);
}

void JoyStick::onPointerDown(const PointerEvent& event) {
    if (!isActive_ || event.position.x > screenWidth) return;
    GameConfig::isTouchOn = true;
    setShowState(true);
    if (trochalDisk) trochalDisk->setLocalPosition(Vec3(Canvas::screenToLocal(node(), event.position), 0));
    lastMousePosition_ = Vec3(event.position, 0);
}

void JoyStick::onDrag(const PointerEvent& event) {
    // A finger that slides past the limit leaves the knob where it was, so update goes on steering
    // that way.
    if (!isActive_ || event.position.x > screenWidth || !rocker) return;
    Vec3 offset = Vec3(event.position, 0) - lastMousePosition_;
    const float squared = sqrLength(offset);
    // The offset is squared, so 5 means a little over 2 pixels. The knob is left alone, not
    // centred, and keeps its last direction.
    if (squared < MinDiameter) return;
    // The defaults belong together: 10000 is 100 squared, so an offset of (300, 400) is cut to
    // (60, 80). Change one and the knob jumps at the edge of the ring.
    if (squared >= TempSqrDiameter) offset = normalized(offset) * Diameter;
    rocker->setLocalPosition(offset);
}

void JoyStick::onPointerUp(const PointerEvent& /*event*/) {
    release();
}

void JoyStick::release() {
    GameConfig::isTouchOn = false;
    setShowState(false);
    // Raised before the knob is centred, so listeners get the last direction once more.
    OnMove.raise(knobDirection());
    lastMousePosition_ = Vec3(0);
    if (rocker) rocker->setLocalPosition(Vec3(0));
}

void JoyStick::update() {
    if (!isActive_ || !rocker || rocker->localPosition() == Vec3(0)) return;
    OnMove.raise(knobDirection());
}

void JoyStick::OnGameFormalStart() {
    // A finger held through the countdown gets its disk as soon as the match runs.
    if (GameConfig::isTouchOn) setShowState(true);
}

Vec2 JoyStick::knobDirection() const {
    return rocker ? normalized(Vec2(rocker->localPosition())) : Vec2(0);
}

namespace {

// The sound manager restarts the match music only while the stick is on.
const bool soundAsksTheStick = (
    SoundManager::isJoyStickActive = [] { return JoyStick::isActive(); }, true);

}  // namespace
