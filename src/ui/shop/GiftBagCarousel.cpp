/*
 * Decides which of two gift packs are on offer and sets the carousel to alternate between them or
 * to hold one still. Each show dresses the pages for the festival state, resets the seats and then
 * places the starting page. A press closes the shop before the page's gift id goes to the offers.
 */
#include "ui/shop/GiftBagCarousel.h"

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/GameConfig.h"
#include "game/offers/GameOffers.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/shop/GiftBagItem.h"

REGISTER_COMPONENT(GiftBagCarousel);

namespace {

/// The limited gift waits out its cool-down in this state.
constexpr int limitCoolDown = 2;

}  // namespace

void GiftBagCarousel::fields(Fields& fields) {
    ShopCarousel::fields(fields);
    bindFields(fields, commonNames);
    fields("isCanMove", isCanMove);
}

void GiftBagCarousel::wake() {
    bindArrows();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->child<Button>("Btn").onClick.subscribe(this, [this, i] { onPagePressed(static_cast<int>(i)); });
    }
}

GiftBagItem& GiftBagCarousel::page(int index) const {
    return pages_[static_cast<std::size_t>(index)]->get<GiftBagItem>();
}

int GiftBagCarousel::dotOf(int index) const {
    return page(index).shopIndex - 1;
}

void GiftBagCarousel::initGiftBag(std::function<void()> close, bool second) {
    closeShop_ = std::move(close);
    stopAuto();
    const bool festival = GameConfig::IsHaveFestival;
    for (std::size_t i = 0; i < pages_.size(); ++i) page(static_cast<int>(i)).prepare(festival);
    resetSeats();

    const UserData& user = UserData::Manage();
    const bool novice = !user.haveNoviceGift();
    // During a festival only the festival purchase counts; otherwise gift 9 needs the limited gift
    // to be both unowned and out of its cool-down.
    const bool nine =
        festival ? !user.isBuyFestivalGift() : !user.haveLimitGift() && user.limitGiftType() != limitCoolDown;
    float start = 0;
    if (novice && nine) {
        setArrowsShown(true);
        isCanMove = true;
        startAuto();
        isAutoPlay = false;
        // An offset of pitch brings the page seated at -pitch, index 2, to the centre.
        start = second ? pitch : 0;
    } else {
        // A single gift stands still. The novice page is the one at 0, whatever page was asked for.
        setArrowsShown(false);
        isCanMove = false;
        // With neither gift on offer this also gives 0, so the novice page is the one left
        // standing.
        start = nine ? pitch : 0;
    }
    startAt(start);
    setDotsShown(isCanMove);
    if (isCanMove) colourDots();
}

void GiftBagCarousel::onPagePressed(int index) {
    // The id is read before the close callback runs, so the grant does not depend on the page
    // afterwards.
    const int gift = page(index).GiftBagId;
    if (closeShop_) closeShop_();
    MyGlobal::BuyBeforeCheckPushOpen();
    GameOffers::Instance()->OnOfferTaken(gift);
}
