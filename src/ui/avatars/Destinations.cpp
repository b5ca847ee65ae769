/*
 * Leads the player from the cosmetics windows to other windows. Each way in calls its hook if one
 * is set and otherwise opens the real window, except the settings, which have no hook.
 */
#include "ui/avatars/Destinations.h"

#include <string>

#include "framework/windows/UIWindow.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "ui/shop/UIShop.h"

namespace {

void openByClass(const std::string& windowClass) {
    // A class that yields no window is skipped, so the call then does nothing.
    if (UIWindow* window = WindowManage::Instance().getWindow(windowClass)) window->show();
}

}  // namespace

void Destinations::shop(int panel) {
    if (openShop) return openShop(panel);
    UIShop::open(panel, false);
}

void Destinations::pass() {
    if (openPass) return openPass();
    openByClass("UIPassCheck");
}

void Destinations::fishSkin(int fishId) {
    if (openFishSkin) return openFishSkin(fishId);
    openByClass("UIFishSkin");
}

void Destinations::settings() {
    openByClass("UISettings");
}

bool Destinations::passUnlocked() {
    return UserData::Manage().curremtMaxRoleId() >= GameConfig::passCheckUnlockLevel;
}
