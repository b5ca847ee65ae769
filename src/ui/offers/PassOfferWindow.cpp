/*
 * Carries the open, close and take steps shared by the pass offers. Opening blocks the lobby's
 * touches, and both ways out unblock them and close the window before anything else opens or is
 * granted.
 */
#include "ui/offers/PassOfferWindow.h"

#include <utility>

#include "framework/events/GameEvents.h"
#include "framework/windows/WindowManage.h"
#include "game/offers/GameOffers.h"
#include "game/rules/MyGlobal.h"

void PassOfferWindow::bindButtons(const char* takePath) {
    onClick("Window/closeBtn", [this] { OnClickClose(); });
    onClick(takePath, [this] { OnClickBuy(); });
}

void PassOfferWindow::showFrom(bool shopOpen, bool isPush) {
    GameEvents::OnOpenRoad.raise(false);
    isOnShopOpen = shopOpen;
    openedByQueue_ = isPush;
    show();
}

void PassOfferWindow::OnClickClose() {
    // A second press on a closed window must not reopen the battle-pass window.
    if (!IsShow()) return;
    GameEvents::OnOpenRoad.raise(true);
    close();
    if (!isOnShopOpen) {
        if (UIWindow* pass = WindowManage::Instance().getWindow("UIPassCheck")) pass->show();
    }
}

void PassOfferWindow::OnClickBuy() {
    if (!IsShow()) return;
    GameEvents::OnOpenRoad.raise(true);
    close();
    MyGlobal::BuyBeforeCheckPushOpen();
    // The flag is cleared as it is read, so one queued opening moves the queue on once.
    GameOffers::MGameOffers()->OnOfferTaken(offerId());
    // Reached from a queued track chooser, the queue waits on this window; its pass fish comes only if it goes on.
    if (std::exchange(openedByQueue_, false)) GameEvents::OnPushRun.raise();
}
