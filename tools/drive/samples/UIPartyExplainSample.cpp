// The reward table as the entry window opens it: on bronze, with paging.
#include "drive/WindowSamples.h"
#include "ui/party/UIPartyExplain.h"

namespace {

const bool registered =
    WindowSamples::add("UIPartyExplain", [] { WindowSamples::window<UIPartyExplain>().Show(false); });

}  // namespace
