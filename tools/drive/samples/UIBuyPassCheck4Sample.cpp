// The one-track offer of season 4 on its second track, as the shop opens it.
#include "drive/WindowSamples.h"
#include "ui/offers/UIBuyPassCheck4.h"

namespace {

const bool registered =
    WindowSamples::add("UIBuyPassCheck4", [] { WindowSamples::window<UIBuyPassCheck4>().Show(2, true); });

}  // namespace
