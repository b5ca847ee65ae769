// The league table of a player enrolled in the bronze league, as the party lobby opens it, with its time left.
#include "drive/WindowSamples.h"
#include "framework/events/GameEvents.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/UserData.h"
#include "ui/partyresult/UIPartyRank.h"

namespace {

constexpr int bronze = 1;

const bool registered = WindowSamples::add("UIPartyRank", [] {
    if (UserData::Manage().partyEnrollType() <= 0) MyPartyLogic::savePartyEnrollInformation(bronze);
    MyPartyLogic::RefreshPartyRank();
    WindowSamples::window<UIPartyRank>().show();
    GameEvents::OnPartyShowTime.raise("1d 13:59:59");
});

}  // namespace
