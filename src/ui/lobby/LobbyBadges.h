#pragma once

/// When the lobby's red points show: each answers from the player's record and the run's settings alone, so the
/// lobby can refresh a badge whenever what it follows changes.
struct LobbyBadges {
    /// Seconds away after which the offline income is worth a badge.
    static constexpr int offlineBadgeSeconds = 600;

    /// Offline income waits: not taken, more than ten minutes away, and an income to pay.
    static bool gold();
    /// The gold counter opens the offline window: not taken, and away ten minutes or earning nothing.
    static bool goldOpensOffline();
    static bool gems();
    static bool tasks();
    static bool festivalTasks();
    static bool atlas();
    static bool roadOfEvolution();
    static bool pass();
    static bool settings();
    static bool adornment();
    static bool survival();
    static bool party();
    static bool fishStore();
    /// The frame tint of a head frame: frames 2 and 3 have their own, every other one the first.
    static int frameTint(int headFrame);
};
