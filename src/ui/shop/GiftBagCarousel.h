#pragma once

#include <functional>

#include "ui/shop/ShopCarousel.h"

class GiftBagItem;

/// The gift packs: the novice gift and gift 9 (the limited gift, or the festival gift while a festival runs). With
/// both on offer the two alternate; with one, its page stands still without arrows or dots.
class GiftBagCarousel : public ShopCarousel {
public:
    void fields(Fields& fields) override;
    /// `second` asks for the second page; it matters only while both gifts are on offer.
    void initGiftBag(std::function<void()> close, bool second);
    /// A page's take button: the shop closes, then the gift is granted.
    void onPagePressed(int page);

    GiftBagItem& page(int index) const;

protected:
    std::vector<float> seats() const override { return {0, pitch, -pitch, -2 * pitch}; }
    std::vector<int> seatOrder() const override { return {4, 3, 1, 2}; }
    int dotOf(int index) const override;
    bool movesOnlyWhenAllowed() const override { return true; }

private:
    void wake() override;
};
