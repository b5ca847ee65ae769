#pragma once

#include <functional>
#include <string>

/// The driver's time: frames of a sixtieth of a second of game and real time, run as fast as the machine can. A
/// resource that the game asked for and did not find fails the frame that asked.
class Frames {
public:
    static constexpr double step = 1.0 / 60;

    /// From now on, a missing picture, template, sound or text counts as a fault.
    static void watchResources();
    static void run(int count = 1);
    /// At least one frame.
    static void pass(double seconds);
    /// Runs frames until `done` holds, for at most `seconds`; says whether it came to hold.
    static bool until(const std::function<bool()>& done, double seconds);
    /// Throws a Fault for what went missing since the last check.
    static void checkResources();
};
