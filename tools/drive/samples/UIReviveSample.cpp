// The revive offer at a death with a revive left, counting down with both buttons live.
#include "battle/results/UIRevive.h"
#include "drive/WindowSamples.h"
#include "game/GameConfig.h"

namespace {

const bool registered = WindowSamples::add("UIRevive", [] {
    GameConfig::OnGameOver = false;
    WindowSamples::window<UIRevive>().Show();
});

}  // namespace
