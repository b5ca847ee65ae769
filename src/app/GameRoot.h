#pragma once

#include <optional>
#include <string>

#include "framework/localization/Language.h"
#include "services/standins/StandIns.h"

struct StartOptions;

/// Brings the game up and takes it down, the same way in the game and in the test driver, so that what the driver
/// proves holds for the player too. The caller owns the window, or the unseen context, and the frames in between.
class GameRoot {
public:
    /// The scene of the root object, the canvas and the loading screen, which loads the maps.
    static inline const std::string firstScene = "Main";

    /// Before any window: the resources, the configuration, the save keys, the profile's settings and the services.
    /// Throws a Fault that a player can read when resources are missing, the configuration is unreadable, a save key
    /// is wrong, or the profile is unwritable or in use. `pace` is that of the services' stand-ins.
    static void prepare(const StartOptions& options, StandIns::Pace pace);
    /// Every large buffer gets a mapping of its own, handed back whole when freed. A picture comes and goes with each
    /// match (its pixels, their decoding, the drawing side's copy); left to itself the allocator soon keeps such
    /// buffers among the small objects that last, where each new one finds no hole its size and the heap grows by a
    /// picture at a time. Part of `prepare`.
    static void keepLargeBuffersApart();
    /// Once there is a GL context and the device is described: the language (the stored or the device's one unless
    /// given), then the scene, the first one unless told otherwise.
    static void enterFirstScene(std::optional<Language> language = {}, const std::string& scene = firstScene);
    /// The way out after the last frame: quit hooks, the save, the teardown, and the profile let go.
    static void finish();
};
