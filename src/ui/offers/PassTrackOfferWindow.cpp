/*
 * Shows the art of one track and records that track for the purchase. It opens the window itself
 * instead of through showFrom, so taking this offer does not advance the pop-up queue.
 */
#include "ui/offers/PassTrackOfferWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/GameConfig.h"

void PassTrackOfferWindow::fields(Fields& fields) {
    PassOfferWindow::fields(fields);
    fields("shopId", shopId);
}

void PassTrackOfferWindow::init() {
    UIWindow::init();
    bindButtons("Window/ShowBg/Buttons/GotoBuy");
}

void PassTrackOfferWindow::Show(int track, bool shopOpen) {
    if (track < 1 || track > tracks) {
        Log::warning("no pass track {} to offer", track);
        return;
    }
    if (!isInit()) init();
    GameEvents::OnOpenRoad.raise(false);
    currentPassCheckId = track;
    isOnShopOpen = shopOpen;
    // The choice is kept outside the window because the offer id is the same for each track.
    GameConfig::CurrentBuyPassCheckId = track;
    for (int i = 0; i < tracks; ++i) {
        // Tracks count from 1 and the loop from 0: track 2 matches i = 1, whose elements end in
        // "2".
        const bool shown = i == track - 1;
        for (const char* list : {showBgImage, showTitle, showFish, showContent})
            node().child(element(list, i)).setActive(shown);
    }
    node().child<LocalizationConfig>(element(showContent, track - 1)).SetParams({track});
    logShown(track);
    show();
}
