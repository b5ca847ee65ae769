// The league table of a player enrolled in the bronze league, as the party lobby opens it, with its time left in
// the lobby's own countdown form.
#include <algorithm>
#include <cstdint>

#include "drive/WindowSamples.h"
#include "engine/core/WallClock.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/UserData.h"
#include "ui/partyresult/UIPartyRank.h"

namespace {

constexpr int bronze = 1;

const bool registered = WindowSamples::add("UIPartyRank", [] {
    UserData& user = UserData::Manage();
    if (user.partyEnrollType() <= 0) MyPartyLogic::savePartyEnrollInformation(bronze);
    MyPartyLogic::RefreshPartyRank();
    WindowSamples::window<UIPartyRank>().show();
    const std::int64_t left = std::max<std::int64_t>(user.partySettlementTime() - WallClock::unixSeconds(), 0);
    GameEvents::OnPartyShowTime.raise(MyTools::showHourFenSec(static_cast<int>(left), true));
});

}  // namespace
