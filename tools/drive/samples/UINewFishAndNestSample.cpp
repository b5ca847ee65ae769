// The new fish pop-up for the record fish, with no nest gained.
#include "drive/WindowSamples.h"
#include "ui/collection/UINewFishAndNest.h"

namespace {

const bool registered =
    WindowSamples::add("UINewFishAndNest", [] { WindowSamples::window<UINewFishAndNest>().Show(false); });

}  // namespace
