// The skins window opens on a fish, here the one the player has on.
#include "drive/WindowSamples.h"
#include "game/record/UserData.h"
#include "ui/skins/UIFishSkin.h"

namespace {

const bool registered = WindowSamples::add(
    "UIFishSkin", [] { WindowSamples::window<UIFishSkin>().Show(UserData::Manage().currentRoleId()); });

}  // namespace
