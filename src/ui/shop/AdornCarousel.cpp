/*
 * Fills a ring of six pages with the adornment gifts not yet owned and turns a page press into an
 * offer being taken. Each show stops the automatic motion, resets the seats, reads ownership from
 * the user record, assigns gifts to pages and then picks the starting offset. A press closes the
 * shop first, then records the chosen gift and passes on the offer that carries it.
 */
#include "ui/shop/AdornCarousel.h"

#include <array>
#include <utility>

#include "engine/canvas/Button.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/GameConfig.h"
#include "game/offers/GameOffers.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/shop/ShopAdornItem.h"

REGISTER_COMPONENT(AdornCarousel);

namespace {

constexpr int crown = 1;
constexpr int wings = 2;
constexpr int style = 3;
/// The wings gift is carried by offer 9, the others by offer 3.
constexpr int wingsCarrier = 9;
constexpr int otherCarrier = 3;
constexpr int wingsFirstId = 6;

}  // namespace

void AdornCarousel::fields(Fields& fields) {
    ShopCarousel::fields(fields);
    fields("CarouselParentNode", carouselParent_);
    fields("CenterPoint", centerPoint_);
    fields("CarouselPoints", carouselPoints_);
    fields("getColor", getColor);
    fields("isCanMove", isCanMove);
}

void AdornCarousel::wake() {
    bindArrows();
    // Seats 1 to 6 are the children Item1, Item2, Item3, Item6, Item5 and Item4.
    pages_.clear();
    // The list order fixes the page index that seats, gifts and press handlers share, so Item6 is
    // page 3 and Item4 is page 5.
    for (const char* name : {"Item1", "Item2", "Item3", "Item6", "Item5", "Item4"}) {
        pages_.emplace_back(&parent().child(name));
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->child<Button>("Btn").onClick.subscribe(this, [this, i] { onPagePressed(static_cast<int>(i)); });
    }
}

ShopAdornItem& AdornCarousel::page(int index) const {
    return pages_[static_cast<std::size_t>(index)]->get<ShopAdornItem>();
}

int AdornCarousel::dotOf(int index) const {
    return page(index).shopIndex;
}

void AdornCarousel::initAdornShop(std::function<void()> close, int id) {
    closeShop_ = std::move(close);
    stopAuto();
    resetSeats();
    const UserData& user = UserData::Manage();
    const bool one = user.haveAdornOneGift();
    const bool two = user.haveAdornTwoGift();
    float start = 0;
    // Leaves before startAuto, so the motion stopped above stays stopped and all six pages hold
    // the style gift.
    if (one && two) {
        for (int k = 0; k < pages; ++k) page(k).prepare(style, -1);
        setArrowsShown(false);
        isCanMove = false;
        setDotsShown(false);
        startAt(start);
        return;
    }
    int gifts = 2;
    if (!one && !two) {
        gifts = 3;
        constexpr std::array<int, 3> all{crown, wings, style};
        // Six divides by three and by two, so the gifts repeat without a break where the ring
        // closes.
        for (int k = 0; k < pages; ++k) page(k).prepare(all[static_cast<std::size_t>(k % 3)], k % 3);
        // Page 1 holds the wings gift and sits at pitch; an offset of -pitch brings it to 0.
        if (id == wingsFirstId) start = -pitch;
    } else {
        // With the crown owned, the pages run wings, style, wings, style and so on.
        const int first = one ? wings : crown;
        for (int k = 0; k < pages; ++k) page(k).prepare(k % 2 == 0 ? first : style, k % 2);
    }
    setArrowsShown(true);
    isCanMove = true;
    startAuto();
    isAutoPlay = false;
    setDotsShown(true, gifts == 2 ? gifts : -1);
    startAt(start);
    colourDots();
}

void AdornCarousel::onPagePressed(int index) {
    const ShopAdornItem& item = page(index);
    const int gift = item.giftOffer();
    if (closeShop_) closeShop_();
    MyGlobal::BuyBeforeCheckPushOpen();
    // Offer 3 carries both the crown and the style gift, so the gift is recorded before the offer
    // is taken.
    GameConfig::OnAdornGift = gift;
    GameOffers::Instance()->OnOfferTaken(item.shopBuyId == wings ? wingsCarrier : otherCarrier);
}
