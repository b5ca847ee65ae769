/*
 * Holds a node back from its parent's sudden moves. wake records the authored local pose and the
 * first world pose; each lateUpdate restores the last world pose, eases it towards the authored
 * one and stores the result for the next frame.
 */
#include "battle/arena/TwitchDampening.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TwitchDampening);

void TwitchDampening::fields(Fields& fields) {
    Component::fields(fields);
    fields("rotationTension", rotationTension_);
    fields("positionTension", positionTension_);
    fields("positionSlackDistance", positionSlackDistance_);
    fields("rotationSlackDegrees", rotationSlackDegrees_);
}

void TwitchDampening::wake() {
    initialLocalRotation_ = node().localRotation();
    initialLocalPosition_ = node().localPosition();
    lastWorldRotation_ = node().rotation();
    lastWorldPosition_ = node().position();
}

float TwitchDampening::pull(float ratio, float tension) {
    const float weight = clamp01(ratio * ratio);
    // The power makes the easing independent of frame rate: at full weight, a tension of 0.95
    // covers 95% in one second, or about 4.9% in a frame of 1/60 second. A tension of 1 covers
    // everything in any frame that takes time.
    return clamp01(1 - std::pow(1 - weight * tension, Clock::deltaTime()));
}

void TwitchDampening::lateUpdate() {
    Node& self = node();
    self.setRotation(lastWorldRotation_);
    self.setPosition(lastWorldPosition_);

    const Vec3 position = self.localPosition();
    const float slack = positionSlackDistance_;
    const float distanceRatio = slack > 0 ? sqrDistance(position, initialLocalPosition_) / (slack * slack) : 1;
    self.setLocalPosition(position + (initialLocalPosition_ - position) * pull(distanceRatio, positionTension_));

    const Quat rotation = self.localRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from making acos return NaN.
    const float dot = std::min(1.f, std::abs(glm::dot(rotation, initialLocalRotation_)));
    const float degrees = glm::degrees(2 * std::acos(dot));
    const float angleRatio = rotationSlackDegrees_ > 0 ? degrees / rotationSlackDegrees_ : 1;
    self.setLocalRotation(glm::slerp(rotation, initialLocalRotation_, pull(angleRatio, rotationTension_)));

    lastWorldRotation_ = self.rotation();
    lastWorldPosition_ = self.position();
}
