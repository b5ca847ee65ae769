#include "ui/offers/UIFestivalPush.h"

#include "framework/events/GameEvents.h"
#include "ui/shop/UIShop.h"

REGISTER_COMPONENT(UIFestivalPush);

void UIFestivalPush::init() {
    UIWindow::init();
    onClick("Window/closeBtn", [this] { OnClickClose(); });
    onClick("Window/GotoBuy", [this] { OnClickGoto(); });
}

void UIFestivalPush::OnClickClose() {
    if (!IsShow()) return;
    close();
    GameEvents::OnPushRun.raise();
}

// The shop takes this window's place on the stack; it lets the queue go on when it closes.
void UIFestivalPush::OnClickGoto() {
    if (!IsShow()) return;
    UIShop::open(giftPanel, false);
}
