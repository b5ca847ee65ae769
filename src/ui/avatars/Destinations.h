#pragma once

#include <functional>

/// Where the cosmetics windows send the player: the shop on a panel, the battle pass, a fish's skins, the settings.
/// Those windows belong elsewhere; each way in is a hook that tests may fill. Unset, the shop opens on the panel, and
/// the others open the window of that class as it is, when the game has one.
struct Destinations {
    static inline std::function<void(int panel)> openShop;
    static inline std::function<void()> openPass;
    static inline std::function<void(int fishId)> openFishSkin;

    static void shop(int panel);
    static void pass();
    static void fishSkin(int fishId);
    /// The settings window, where the avatar and frame just chosen are shown.
    static void settings();
    /// Whether the battle pass is open to the player yet.
    static bool passUnlocked();
};
