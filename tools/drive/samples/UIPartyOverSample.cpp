// The party result of a won 75-second match with four kills, earning gold and a game towards a weapon.
#include "drive/WindowSamples.h"
#include "framework/numbers/BigInt.h"
#include "game/GameConfig.h"
#include "ui/partyresult/UIPartyOver.h"

namespace {

const bool registered = WindowSamples::add("UIPartyOver", [] {
    GameConfig::battleThisGameTime = 75;
    GameConfig::thisGameKillEnemyNumber = 4;
    if (GameConfig::allPerSecondIncome <= BigInt()) GameConfig::allPerSecondIncome = BigInt(12);
    WindowSamples::window<UIPartyOver>().showResult(1, 860);
});

}  // namespace
