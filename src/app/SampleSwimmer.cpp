#include "app/SampleSwimmer.h"

#include <numbers>

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SampleSwimmer);

namespace {
/// The bob is quicker than the lap, as a fish's strokes are.
constexpr float bobsALap = 3;
}  // namespace

void SampleSwimmer::fields(Fields& fields) {
    Component::fields(fields);
    fields("reach", reach_);
    fields("lap", lap_);
    fields("bob", bob_);
    fields("lean", lean_);
}

void SampleSwimmer::wake() {
    middle_ = node().localPosition();
}

void SampleSwimmer::update() {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(Clock::time()) / lap_;
    const Vec3 place{reach_.x * std::sin(angle), bob_ * std::sin(angle * bobsALap), reach_.y * std::cos(angle)};
    const Vec2 heading{reach_.x * std::cos(angle), -reach_.y * std::sin(angle)};
    node().setLocalPosition(middle_ + place);
    // Yaw 0 faces +z and 90 faces +x; a left-handed turn leans the fish towards the inside of its curve.
    node().setLocalEuler({0, glm::degrees(std::atan2(heading.x, heading.y)), -lean_});
}
