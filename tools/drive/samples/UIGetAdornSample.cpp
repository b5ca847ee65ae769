// The pop-up for the first headdress, the one the road gives.
#include "drive/WindowSamples.h"
#include "ui/adorn/UIGetAdorn.h"

namespace {

constexpr int firstHeaddress = 1;

const bool registered =
    WindowSamples::add("UIGetAdorn", [] { WindowSamples::window<UIGetAdorn>().Show(firstHeaddress); });

}  // namespace
