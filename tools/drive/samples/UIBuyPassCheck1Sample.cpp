// The one-track offer of season 1 on its first track, as the shop opens it; the four samples share out the tracks.
#include "drive/WindowSamples.h"
#include "ui/offers/UIBuyPassCheck1.h"

namespace {

const bool registered =
    WindowSamples::add("UIBuyPassCheck1", [] { WindowSamples::window<UIBuyPassCheck1>().Show(1, true); });

}  // namespace
