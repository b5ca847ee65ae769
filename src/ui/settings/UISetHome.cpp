/*
 * Lets the base class draw the avatar, then replaces the badge state it set with this window's
 * narrower rule.
 */
#include "ui/settings/UISetHome.h"

#include "engine/scene/Node.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(UISetHome);

bool UISetHome::showHeadInfo() {
    Node& badge = child("Window/ShowHead/AtlasBtn/RedPoint");
    badge.setActive(false);
    const bool redrawn = SettingsWindow::showHeadInfo();
    badge.setActive(redrawn && MyGlobal::IsHaveUnclaimedHead());
    return redrawn;
}
