// The player's return after 3 h 20 min away: more than the board pays for, so the income stops at the cap.
#include "drive/WindowSamples.h"
#include "game/record/UserData.h"
#include "ui/lobby/UIOffLine.h"

namespace {

constexpr std::int64_t away = 3 * 3600 + 20 * 60;

const bool registered = WindowSamples::add("UIOffLine", [] {
    UserData::Manage().setOfflineRevenueTime(away);
    WindowSamples::window<UIOffLine>().show();
});

}  // namespace
