#pragma once

#include <string>

struct StartOptions;

/// Brings the game up and takes it down, the same way in the game and in the test driver, so that what the driver
/// proves holds for the player too. The caller owns the window, or the unseen context, and the frames in between.
class GameRoot {
public:
    /// Shown first until the game has scenes of its own.
    static inline const std::string firstScene = "Sample";

    /// Before any window: the resources, the configuration and the profile's settings. Throws a Fault that a player
    /// can read when resources are missing, the configuration is unreadable, or the profile is unwritable or in use.
    static void prepare(const StartOptions& options);
    /// Once there is a GL context and the device is described: the language, then the first scene.
    static void enterFirstScene();
    /// The way out after the last frame: quit hooks, the save, the teardown, and the profile let go.
    static void finish();
};
