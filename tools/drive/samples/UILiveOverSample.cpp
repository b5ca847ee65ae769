// The end of a survival run of 1 min 34 s with 12 gems and 31 meals.
#include "battle/results/UILiveOver.h"
#include "drive/WindowSamples.h"
#include "game/GameConfig.h"

namespace {

const bool registered = WindowSamples::add("UILiveOver", [] {
    GameConfig::liveThisGameTime = 94.6f;
    GameConfig::liveThisGameGetGem = 12;
    GameConfig::thisGameEatFoodNumber = 31;
    WindowSamples::window<UILiveOver>().show();
});

}  // namespace
