#include "Swimmer.h"

#include <numbers>

void Swimmer::setCircle(Vec3 center, float radius, float secondsPerTurn, float startAngle) {
    center_ = center;
    radius_ = radius;
    turnsPerSecond_ = 1 / secondsPerTurn;
    angle_ = startAngle;
}

void Swimmer::update() {
    angle_ += Clock::deltaTime() * turnsPerSecond_ * 2 * std::numbers::pi_v<float>;
    node().setPosition(center_ + Vec3(std::cos(angle_), 0, std::sin(angle_)) * radius_);
    // Going anticlockwise seen from above, the way ahead is a quarter turn on from the radius.
    node().setEuler({0, -glm::degrees(angle_), 0});
}
