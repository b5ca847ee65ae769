// The adornments window for the current fish, outside the tutorial.
#include "drive/WindowSamples.h"
#include "game/record/UserData.h"
#include "ui/adorn/UIAdorn.h"

namespace {

const bool registered = WindowSamples::add(
    "UIAdorn", [] { WindowSamples::window<UIAdorn>().Show(UserData::Manage().currentRoleId(), false); });

}  // namespace
