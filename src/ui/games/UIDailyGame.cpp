/*
 * Builds child paths and keeps a window to one new-day subscription at a time.
 */
#include "ui/games/UIDailyGame.h"

#include <fmt/format.h>

#include "game/time/TimeToolkit.h"

std::string UIDailyGame::at(std::string_view parent, std::string_view child) {
    return fmt::format("{}/{}", parent, child);
}

void UIDailyGame::listenForNewDay(bool listen) {
    // Dropping the old subscription first keeps a repeated call from refreshing twice.
    if (listening_) TimeToolkit::OnSwitchNewDay.unsubscribe(newDay_);
    listening_ = listen;
    if (!listen) return;
    newDay_ = TimeToolkit::OnSwitchNewDay.subscribe(this, [this] { onNewDay(); });
}
