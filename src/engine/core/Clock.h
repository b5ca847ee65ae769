#pragma once

#include <cstdint>

/// Time inside the run, in seconds. It moves only when a frame is run, so whoever runs the frames decides whether it
/// follows the real world. Game time is scaled and can be held; real time is neither.
class Clock {
public:
    static constexpr int stepsPerSecond = 50;
    static constexpr float fixedStep = 1.f / stepsPerSecond;
    /// A longer frame counts as this much game time, so a stall does not turn into a burst of steps.
    static constexpr float longestFrame = 1.f / 3;

    /// Game time; during a fixed step, the time of that step.
    static double time() { return inFixedStep_ ? fixedTime() : time_; }
    /// The game time of this frame; during a fixed step, `fixedStep`.
    static float deltaTime() { return inFixedStep_ ? fixedStep : deltaTime_; }
    static double realTime() { return realTime_; }
    static float realDeltaTime() { return realDeltaTime_; }
    static std::int64_t frame() { return frame_; }
    /// How far this frame lies past the last fixed step, from 0 to 1.
    static float stepFraction();

    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale; }
    /// Stops game time without touching the scale, for something modal that is not the game's own doing.
    static void setHeld(bool held) { held_ = held; }
    /// Game time stands, scaled to nothing or held; what must move all the same runs on real time then.
    static bool stands() { return held_ || timeScale_ == 0; }

private:
    friend class Scene;

    static void beginFrame(double realSeconds);
    static bool beginFixedStep();
    static void endFixedStep() { inFixedStep_ = false; }
    /// Counted in steps and divided in double precision, so that a long run does not drift by the float step's error.
    static double fixedTime() { return static_cast<double>(fixedSteps_) / stepsPerSecond; }

    static inline double time_ = 0;
    static inline double realTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float realDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::int64_t frame_ = 0;
    static inline std::int64_t fixedSteps_ = 0;
    static inline bool inFixedStep_ = false;
    static inline bool held_ = false;
};

/// Sums of frame times miss round numbers by a hair; a wait is over when it is this close.
inline constexpr double timeTolerance = 1e-5;
