#include "ui/lobby/TreasureBox.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Button.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "game/Screens.h"

REGISTER_COMPONENT(TreasureBox);

namespace {

/// Blinks of the last seconds, a second.
constexpr float blinksASecond = 4;

}  // namespace

void TreasureBox::wake() {
    // The area's layout width is authored negative, so that the box may use the whole water sideways.
    const Vec2 size = node().sizeDelta();
    half_ = Vec2(-2 * size.x - boxRadius, size.y - boxRadius) / 2.0f;
    child<Button>("Box").onClick.subscribe(this, [this] { btnCallBack_box(); });
}

void TreasureBox::initBox() {
    isMove_ = false;
    hide();
}

void TreasureBox::moveBox() {
    curtime_ = 0;
    isLasttime_ = false;
    isMove_ = true;
    child("Box").setLocalScale(1);
    child("Box").setActive(true);
}

void TreasureBox::btnCallBack_box() {
    hide();
    Screens::current().showRewardPopup(boxRainPopup);
}

void TreasureBox::hide() {
    isMove_ = false;
    child("Box").setActive(false);
}

void TreasureBox::lateUpdate() {
    if (!isMove_) return;
    Node& box = child("Box");
    const float dt = Clock::deltaTime();
    Vec3 target = box.localPosition() + moveDir_ * moveSpeed * dt;
    // One axis turns at most a frame, so that a corner does not send the box straight back.
    if (target.x <= -half_.x || target.x >= half_.x) {
        moveDir_.x = -moveDir_.x;
    } else if (target.y <= -half_.y || target.y >= half_.y) {
        moveDir_.y = -moveDir_.y;
    }
    box.setLocalPosition(Vec3(std::clamp(target.x, -half_.x, half_.x), std::clamp(target.y, -half_.y, half_.y), 0));
    curtime_ += dt;
    const float left = endtime - curtime_;
    if (left <= blinkSeconds) isLasttime_ = true;
    if (left <= 0) return hide();
    // The blink: the box pulses while its time runs out.
    if (isLasttime_) box.setLocalScale(std::fmod(curtime_ * blinksASecond, 1.0f) < 0.5f ? 1.0f : 0.85f);
}
