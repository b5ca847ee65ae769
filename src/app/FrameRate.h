#pragma once

/// Keeps GameConfig::currentFPS, by which effects are skipped on a struggling device. It counts frames against the
/// frames' own real time, so under the driver it reports the simulated rate, never the speed of the machine.
class FrameRate {
public:
    /// Measured over this long, so one slow frame does not switch effects off.
    static constexpr double window = 0.5;

    /// From the next frame on, for the rest of the run.
    static void follow();
};
