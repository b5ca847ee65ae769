// The all-tracks offer as the shop opens it, on the current season's background.
#include "drive/WindowSamples.h"
#include "ui/offers/UIBuyAllPass.h"

namespace {

const bool registered = WindowSamples::add("UIBuyAllPass", [] { WindowSamples::window<UIBuyAllPass>().Show(true); });

}  // namespace
