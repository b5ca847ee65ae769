#pragma once

/// How one fish swings on the lobby's showcase: back and forth about its up axis between two angles, resting at
/// each end. Read from the fish's pose row.
struct AutoRotVale {
    /// Degrees a second.
    float autoRotSpeed = 0;
    /// Seconds of rest at each end.
    float autoRotTime = 0;
    /// The upper bound of the swing, degrees.
    float autoAngleLeft = 0;
    /// The lower bound of the swing, degrees.
    float autoAngleRight = 0;
};
