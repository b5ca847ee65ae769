// A party harpoon match, entered as an enrolled player through the lobby's own start path.
#include "drive/WindowSamples.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "ui/lobby/UIMain.h"

namespace {

constexpr int ticketEntered = 1;

const bool registered = WindowSamples::add("UIBattle", [] {
    UserData::Manage().setPartyEnrollType(ticketEntered);
    GameConfig::isPartyHarpoonsModel = true;
    WindowSamples::window<UIMain>().onStartGame(MatchType::Party);
});

}  // namespace
