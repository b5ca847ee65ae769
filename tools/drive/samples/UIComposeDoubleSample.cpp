// The critical merge offer for a fish of level 3 in the board's first nest; the answer goes nowhere.
#include "drive/WindowSamples.h"
#include "ui/collection/UIComposeDouble.h"

namespace {

constexpr int sampleFish = 3;
constexpr int firstNest = 0;

const bool registered = WindowSamples::add("UIComposeDouble", [] {
    WindowSamples::window<UIComposeDouble>().Show(sampleFish, firstNest, [](bool, int, int) {});
});

}  // namespace
