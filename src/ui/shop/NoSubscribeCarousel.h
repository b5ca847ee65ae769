#pragma once

#include <functional>

#include "ui/shop/ShopCarousel.h"

class SubscribeItem;

/// The VIP and SVIP perks of the one-time kind. A page's button closes the shop and opens that perk's offer window;
/// the page shows the owned mark once the perk is held.
class NoSubscribeCarousel : public ShopCarousel {
public:
    void fields(Fields& fields) override;
    void initSubscribe(std::function<void()> close, bool second);
    void onPagePressed(int page);
    /// Opens the window of the page at the centre.
    void openSubscribePanel();

    SubscribeItem& page(int index) const;

protected:
    std::vector<float> seats() const override { return {0, pitch, -pitch, -2 * pitch}; }
    std::vector<int> seatOrder() const override { return {4, 3, 1, 2}; }
    int dotOf(int index) const override;
    /// Opens the offer window of a VIP (true) or SVIP page.
    virtual void openOffer(bool vip);

private:
    void wake() override;
};
