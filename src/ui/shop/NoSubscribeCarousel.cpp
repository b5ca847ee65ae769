/*
 * Shows the VIP and SVIP pages and opens the matching offer window, either from a page's own
 * button or for whichever page is centred. Both routes settle which perk is meant, close the shop
 * and then go through openOffer, which a subclass can replace to open other windows.
 */
#include "ui/shop/NoSubscribeCarousel.h"

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/Screens.h"
#include "ui/shop/SubscribeItem.h"

REGISTER_COMPONENT(NoSubscribeCarousel);

void NoSubscribeCarousel::fields(Fields& fields) {
    ShopCarousel::fields(fields);
    bindFields(fields, commonNames);
}

void NoSubscribeCarousel::wake() {
    bindArrows();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->child<Button>("anniu").onClick.subscribe(this, [this, i] { onPagePressed(static_cast<int>(i)); });
    }
}

SubscribeItem& NoSubscribeCarousel::page(int index) const {
    return pages_[static_cast<std::size_t>(index)]->get<SubscribeItem>();
}

// Shop indexes count from 1 and dots from 0, so index 2 lights dot 1.
int NoSubscribeCarousel::dotOf(int index) const {
    return page(index).shopIndex - 1;
}

void NoSubscribeCarousel::initSubscribe(std::function<void()> close, bool second) {
    closeShop_ = std::move(close);
    stopAuto();
    // Ownership can change between shows, so the marks are renewed each time before the carousel
    // restarts.
    for (std::size_t i = 0; i < pages_.size(); ++i) page(static_cast<int>(i)).showOwned();
    restartOn(second);
}

void NoSubscribeCarousel::onPagePressed(int index) {
    const bool vip = page(index).isVip();
    if (closeShop_) closeShop_();
    openOffer(vip);
}

void NoSubscribeCarousel::openSubscribePanel() {
    const Node* centred = centredPage();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // Pages are matched by node identity; when none is the centred one, the shop stays open
        // and nothing happens.
        if (pages_[i].get() != centred) continue;
        const bool vip = page(static_cast<int>(i)).shopIndex == 1;
        if (closeShop_) closeShop_();
        openOffer(vip);
        return;
    }
}

void NoSubscribeCarousel::openOffer(bool vip) {
    if (vip) {
        Screens::current().showVipOffer(false);
    } else {
        Screens::current().showSvipOffer(false);
    }
}
