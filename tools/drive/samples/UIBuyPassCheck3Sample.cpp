// The one-track offer of season 3 on its third track, as the shop opens it; the four samples share out the tracks.
#include "drive/WindowSamples.h"
#include "ui/offers/UIBuyPassCheck3.h"

namespace {

const bool registered =
    WindowSamples::add("UIBuyPassCheck3", [] { WindowSamples::window<UIBuyPassCheck3>().Show(3, true); });

}  // namespace
