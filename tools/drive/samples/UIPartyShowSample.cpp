// The party lobby of a player enrolled in the silver league this morning, a few matches in, part way up its table;
// a league already entered is shown as it stands.
#include "drive/WindowSamples.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/UserData.h"
#include "ui/party/UIPartyShow.h"

namespace {

constexpr int silver = 2;
constexpr int scoreSoFar = 1480;

const bool registered = WindowSamples::add("UIPartyShow", [] {
    UserData& user = UserData::Manage();
    if (user.partyEnrollType() <= 0) {
        MyPartyLogic::savePartyEnrollInformation(silver);
        user.setPartyHarpoonsScore(scoreSoFar);
    }
    MyPartyLogic::RefreshPartyRank();
    MyPartyLogic::RefreshMyPartyRank();
    WindowSamples::window<UIPartyShow>().show();
});

}  // namespace
