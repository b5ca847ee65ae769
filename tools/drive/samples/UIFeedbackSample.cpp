// The rating prompt as a match's end brings it: the five stars, before the player picks any.
#include "drive/WindowSamples.h"
#include "ui/lobby/UIFeedback.h"

namespace {

const bool registered = WindowSamples::add("UIFeedback", [] { WindowSamples::window<UIFeedback>().Show([] {}); });

}  // namespace
