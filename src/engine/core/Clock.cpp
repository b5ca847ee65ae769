/*
 * Advances game and real time once a frame, then grants fixed steps one call at a time until they
 * catch up with game time.
 */
#include "engine/core/Clock.h"

#include <algorithm>

float Clock::stepFraction() {
    // The tolerance can let a step run slightly ahead of time_, which would make this negative.
    return std::clamp(static_cast<float>(time_ - fixedTime()) / fixedStep, 0.f, 1.f);
}

void Clock::beginFrame(double realSeconds) {
    // The cap comes before the scale: a stall of 2 s at scale 2 gives 2/3 s.
    const double gameSeconds = held_ ? 0 : std::min<double>(realSeconds, longestFrame) * timeScale_;
    ++frame_;
    realTime_ += realSeconds;
    realDeltaTime_ = static_cast<float>(realSeconds);
    time_ += gameSeconds;
    deltaTime_ = static_cast<float>(gameSeconds);
    inFixedStep_ = false;
}

bool Clock::beginFixedStep() {
    if (fixedTime() + fixedStep > time_ + timeTolerance) return false;
    ++fixedSteps_;
    inFixedStep_ = true;
    return true;
}
