/*
 * Registers the season 4 track offer and logs the active state of each showFish element.
 */
#include "ui/offers/UIBuyPassCheck4.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(UIBuyPassCheck4);

void UIBuyPassCheck4::logShown(int track) {
    for (int i = 0; i < tracks; ++i)
        Log::info("鱼图片: {},{},{}", track, track - 1, node().child(element(showFish, i)).activeSelf());
}
