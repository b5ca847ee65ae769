/*
 * Fills a window with one gift's goods and gives it two ways out. Closing raises OnPushRun here,
 * while the buy button opens the shop and raises nothing itself. Both handlers ignore presses
 * while the window is not shown.
 */
#include "ui/offers/UIFestivalPush.h"

#include "engine/scene/Node.h"
#include "framework/data/rows/DShop.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"
#include "ui/offers/GoodsCards.h"
#include "ui/shop/UIShop.h"

REGISTER_COMPONENT(UIFestivalPush);

void UIFestivalPush::init() {
    UIWindow::init();
    onClick("Window/closeBtn", [this] { OnClickClose(); });
    onClick("Window/GotoBuy", [this] { OnClickGoto(); });
}

void UIFestivalPush::show() {
    if (!isInit()) init();
    const int gift = GameConfig::LimitGiftId;
    // Filled again at each opening, before the base class shows the window.
    node().child<GoodsCards>("Window/Cards").show(MyGlobal::GetShopGoods(gift), MyGlobal::GetRewardData(gift).frameId);
    UIWindow::show();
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
