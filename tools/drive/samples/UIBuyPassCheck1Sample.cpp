// The one-track offer of season 1 on its second track, as the shop opens it.
#include "drive/WindowSamples.h"
#include "ui/offers/UIBuyPassCheck1.h"

namespace {

const bool registered =
    WindowSamples::add("UIBuyPassCheck1", [] { WindowSamples::window<UIBuyPassCheck1>().Show(2, true); });

}  // namespace
