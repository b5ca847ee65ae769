// The upgrade offer for a fish of level 5 in the board's first nest; the answer goes nowhere.
#include "drive/WindowSamples.h"
#include "ui/popups/UIFreeUpgrade.h"

namespace {

constexpr int sampleFish = 5;
constexpr int firstNest = 0;

const bool registered = WindowSamples::add(
    "UIFreeUpgrade", [] { WindowSamples::window<UIFreeUpgrade>().Show(sampleFish, firstNest, [](bool, int) {}); });

}  // namespace
