#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

/// Watches the device's calendar: within a second of a new local day, also one that began while the game was closed,
/// it counts a login day and raises `OnSwitchNewDay`. Its dates are kept in the player's record.
class TimeToolkit {
public:
    /// The stored settings with the free raffle spins and guesses left today, and how many each day brings.
    static constexpr const char* FreeSpinsKey = "TurnNumber";
    static constexpr const char* FreeGuessesKey = "FreeNumber";
    static constexpr int FreePlaysPerDay = 3;

    /// True in a new player's first run.
    static inline bool FirstLaunch = false;
    /// True in that run too, and after every change of day.
    static inline bool FirstLaunchForDay = false;
    static inline DateTime FirstLaunchTime;
    /// When the game was last seen running.
    static inline DateTime FinalTime;
    static inline Event<> OnSwitchNewDay;

    /// Starts the watch once the record is loaded; later calls change nothing.
    static void OnInitialize();
    /// The first launch for "FirstLaunchDT", else the last-seen time.
    static DateTime GetDateTimeByTicks(std::string_view key);

private:
    static void createDates();
    static void OnUpdate();
    static void SwitchNewDay();
};
