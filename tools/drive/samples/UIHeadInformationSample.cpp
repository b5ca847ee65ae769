// The avatar window on its avatar tab, as the settings open it.
#include "drive/WindowSamples.h"
#include "ui/avatars/UIHeadInformation.h"

namespace {

const bool registered =
    WindowSamples::add("UIHeadInformation", [] { WindowSamples::window<UIHeadInformation>().ShowHead(); });

}  // namespace
