// The one-track offer of season 4 on its first track, as the shop opens it; the four samples share out the tracks.
#include "drive/WindowSamples.h"
#include "ui/offers/UIBuyPassCheck4.h"

namespace {

const bool registered =
    WindowSamples::add("UIBuyPassCheck4", [] { WindowSamples::window<UIBuyPassCheck4>().Show(1, true); });

}  // namespace
