#pragma once

#include "engine/scene/Node.h"
#include "game/rules/MyGlobal.h"

/// A video button of the board's pop-ups carries two icons: "icon_1" for a video, "icon_2" for free. A player with
/// the no-adverts perk is never shown the video icon, since no video will play.
inline void showVideoIcons(const Node& button) {
    const bool noAds = MyGlobal::getIsHaveNoAds();
    button.child("icon_1").setActive(!noAds);
    button.child("icon_2").setActive(noAds);
}
