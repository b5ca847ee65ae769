// The one-track offer of season 2 on its second track, as the shop opens it; the four samples share out the tracks.
#include "drive/WindowSamples.h"
#include "ui/offers/UIBuyPassCheck2.h"

namespace {

const bool registered =
    WindowSamples::add("UIBuyPassCheck2", [] { WindowSamples::window<UIBuyPassCheck2>().Show(2, true); });

}  // namespace
