// The result of a carnival of 54 s with 6 knockouts and 38 meals, on a board earning 1.2K a second.
#include "battle/results/UICarnivalOver.h"
#include "drive/WindowSamples.h"
#include "game/GameConfig.h"

namespace {

const bool registered = WindowSamples::add("UICarnivalOver", [] {
    GameConfig::battleThisGameTime = 54;
    GameConfig::thisGameKillEnemyNumber = 6;
    GameConfig::thisGameEatFoodNumber = 38;
    GameConfig::allPerSecondIncome = BigInt(1200);
    WindowSamples::window<UICarnivalOver>().show();
});

}  // namespace
