// The pop-up for a new frame: the road's own, which glows.
#include "drive/WindowSamples.h"
#include "ui/avatars/UIHeadReward.h"

namespace {

constexpr int roadFrame = 12;

const bool registered =
    WindowSamples::add("UIHeadReward", [] { WindowSamples::window<UIHeadReward>().ShowHead(roadFrame, false); });

}  // namespace
