// The result of a battle the player survived in third place.
#include "battle/results/UISettlement.h"
#include "drive/WindowSamples.h"

namespace {

constexpr int finishedAlive = 1;
constexpr int thirdPlace = 3;

const bool registered = WindowSamples::add(
    "UISettlement", [] { WindowSamples::window<UISettlement>().Show(finishedAlive, thirdPlace, false); });

}  // namespace
