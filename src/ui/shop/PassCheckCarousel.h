#pragma once

#include <functional>
#include <vector>

#include "ui/shop/ShopCarousel.h"

class PassShopItem;

/// The premium content of the battle pass: all three tracks and each track alone while none is owned; once one is
/// owned, the tracks still lacking. With one track left its page stands still. A page's button closes the shop and
/// opens the offer window of its tracks.
class PassCheckCarousel : public ShopCarousel {
public:
    void fields(Fields& fields) override;
    /// `id` is the shop's id, which names the page to begin on: 5 to 7 a track, 8 all tracks.
    void initPassCheck(std::function<void()> close, int id);
    void onPagePressed(int page);

    PassShopItem& page(int index) const;

protected:
    std::vector<float> seats() const override { return {0, pitch, -2 * pitch, -pitch}; }
    std::vector<int> seatOrder() const override { return {3, 4, 1, 2}; }
    int dotOf(int index) const override;

private:
    void wake() override;
    float firstPage(int id, bool allOnOffer) const;

    /// The tracks not owned, ascending.
    std::vector<int> lacking_;
};
