// The one-track offer of season 3 on its second track, as the shop opens it.
#include "drive/WindowSamples.h"
#include "ui/offers/UIBuyPassCheck3.h"

namespace {

const bool registered =
    WindowSamples::add("UIBuyPassCheck3", [] { WindowSamples::window<UIBuyPassCheck3>().Show(2, true); });

}  // namespace
