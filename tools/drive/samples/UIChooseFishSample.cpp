// The choose-fish window opens on a fish, here the one the player has on.
#include "drive/WindowSamples.h"
#include "game/record/UserData.h"
#include "ui/skins/UIChooseFish.h"

namespace {

const bool registered = WindowSamples::add(
    "UIChooseFish", [] { WindowSamples::window<UIChooseFish>().showChoose(UserData::Manage().currentRoleId()); });

}  // namespace
