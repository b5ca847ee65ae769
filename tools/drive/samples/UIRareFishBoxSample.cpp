// The rare box as it opens from the board's first nest.
#include "drive/WindowSamples.h"
#include "ui/collection/UIRareFishBox.h"

namespace {

constexpr int firstNest = 0;

const bool registered =
    WindowSamples::add("UIRareFishBox", [] { WindowSamples::window<UIRareFishBox>().Show(firstNest); });

}  // namespace
