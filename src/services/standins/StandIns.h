#pragma once

/// Local stand-ins for every outside service, so that the game is whole offline and sends nothing anywhere.
class StandIns {
public:
    enum class Pace {
        /// Answers come when their thread gets to them.
        Free,
        /// A frame does not end before its answers are on their way, so that a run repeats exactly.
        Lockstep,
    };

    /// Call once, after the configuration is read and the profile is open, and before any service starts: the game
    /// with `Free`, the driver with `Lockstep`. Their thread stops when the scene quits.
    static void install(Pace pace);
};
