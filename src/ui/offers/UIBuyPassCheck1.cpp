/*
 * Registers the season 1 track offer and logs its track.
 */
#include "ui/offers/UIBuyPassCheck1.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(UIBuyPassCheck1);

void UIBuyPassCheck1::logShown(int track) {
    Log::info("通行证打开: {}", track);
}
