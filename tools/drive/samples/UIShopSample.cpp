// The shop opens on a panel and the carousels' first pages; the sample opens it at the top.
#include "drive/WindowSamples.h"
#include "ui/shop/UIShop.h"

namespace {

const bool registered = WindowSamples::add("UIShop", [] { WindowSamples::window<UIShop>().Show(10, false); });

}  // namespace
