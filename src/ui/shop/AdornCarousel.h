#pragma once

#include <functional>

#include "ui/shop/ShopCarousel.h"

class ShopAdornItem;

/// The adornment gifts: the crown gift (19) and the wings gift (20) until owned, and the style gift (21), which stays
/// on offer. With only the style gift left its page stands still. A page's button closes the shop and takes its gift
/// through the offer that carries it.
class AdornCarousel : public ShopCarousel {
public:
    static constexpr int pages = 6;

    void fields(Fields& fields) override;
    /// `id` 6 begins on the wings gift while all three are on offer.
    void initAdornShop(std::function<void()> close, int id);
    void onPagePressed(int page);

    ShopAdornItem& page(int index) const;

protected:
    std::vector<float> seats() const override { return {0, pitch, 2 * pitch, -3 * pitch, -2 * pitch, -pitch}; }
    std::vector<int> seatOrder() const override { return {4, 5, 6, 1, 2, 3}; }
    int dotOf(int index) const override;
    bool movesOnlyWhenAllowed() const override { return true; }

private:
    void wake() override;
};
