// The overtime offer as the clock runs out with bots still alive, counting down with both buttons live.
#include "battle/results/UIContinue.h"
#include "drive/WindowSamples.h"
#include "game/GameConfig.h"

namespace {

const bool registered = WindowSamples::add("UIContinue", [] {
    GameConfig::OnGameOver = false;
    WindowSamples::window<UIContinue>().Show();
});

}  // namespace
