#pragma once

/// A fish's level and experience as the atlas cards show them: the stored values, after the level check has had its
/// say (it may raise the level and carry experience over, and then the stored values are read again).
struct FishGrowth {
    int level = 0;
    int exp = 0;

    /// Runs the level check for `fishId` and returns what the record holds after it.
    static FishGrowth checked(int fishId);
};
