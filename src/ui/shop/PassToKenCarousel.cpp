/*
 * Shows the pages that sell two fish for pass tokens and checks a press before asking for the
 * exchange. Each show renews the owned marks and restarts the carousel. Unlike a plain
 * close-and-open page, a press leaves the shop open and ends in an event that carries the price
 * and the fish.
 */
#include "ui/shop/PassToKenCarousel.h"

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserData.h"
#include "ui/shop/PassToKenItem.h"

REGISTER_COMPONENT(PassToKenCarousel);

void PassToKenCarousel::fields(Fields& fields) {
    ShopCarousel::fields(fields);
    // This carousel's scene data uses its own field names, so they are listed here in place of
    // commonNames.
    static const FieldNames names{"carouselParentNode",
                                  {"carouselItem1", "carouselItem2", "carouselItem3", "carouselItem4"},
                                  "centerPoint",
                                  "carouselPoints",
                                  "_getColor"};
    bindFields(fields, names);
    fields("_isAutoPlay", isAutoPlay);
    fields("_startPosition", startPosition);
}

void PassToKenCarousel::wake() {
    bindArrows();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->child<Button>("Btn").onClick.subscribe(this, [this, i] {
            // The fish is looked up when pressed, and any page not holding gslFish counts as the
            // other one.
            if (page(static_cast<int>(i)).fishId == gslFish) {
                OnClickGSL();
            } else {
                OnClickBZZ();
            }
        });
    }
}

PassToKenItem& PassToKenCarousel::page(int index) const {
    return pages_[static_cast<std::size_t>(index)]->get<PassToKenItem>();
}

int PassToKenCarousel::dotOf(int index) const {
    return page(index).shopIndex - 1;
}

void PassToKenCarousel::InitSubscribe(std::function<void()> close, bool second) {
    closeShop_ = std::move(close);
    stopAuto();
    for (std::size_t i = 0; i < pages_.size(); ++i) page(static_cast<int>(i)).showOwned();
    restartOn(second);
}

void PassToKenCarousel::OnClickGSL() {
    exchange(gslFish);
}

void PassToKenCarousel::OnClickBZZ() {
    exchange(bzzFish);
}

void PassToKenCarousel::exchange(int fishId) {
    const UserData& user = UserData::Manage();
    // This test comes before the balance, so a fish that is already held gives no message about
    // tokens.
    if (user.getFishIsUnlocking(fishId)) return;
    // A balance equal to tokenPrice is enough.
    if (user.passCheckMoney() < tokenPrice) {
        MyTools::sendGaomeTips("ui_battlepass_40");
        return;
    }
    // Nothing is deducted or granted here; that is left to whoever listens to the event.
    GameEvents::OnShopBuyPassToKen.raise(tokenPrice, fishId);
}
