// The road of evolution as the lobby's segment button opens it.
#include "drive/WindowSamples.h"
#include "ui/road/UIRoadOfEvolution.h"

namespace {

const bool registered =
    WindowSamples::add("UIRoadOfEvolution", [] { WindowSamples::window<UIRoadOfEvolution>().Show(false); });

}  // namespace
