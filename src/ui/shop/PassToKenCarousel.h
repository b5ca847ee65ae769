#pragma once

#include <functional>

#include "ui/shop/ShopCarousel.h"

class PassToKenItem;

/// The pass-token exchange: two special fish for pass tokens. A page's button asks the shop to confirm the exchange,
/// and only when the fish is not owned and the tokens suffice.
class PassToKenCarousel : public ShopCarousel {
public:
    /// The price of either fish, whatever a page shows.
    static constexpr int tokenPrice = 36;
    static constexpr int gslFish = -8;
    static constexpr int bzzFish = -16;

    void fields(Fields& fields) override;
    void InitSubscribe(std::function<void()> close, bool second);
    void OnClickGSL();
    void OnClickBZZ();

    PassToKenItem& page(int index) const;

protected:
    std::vector<float> seats() const override { return {0, pitch, -pitch, -2 * pitch}; }
    std::vector<int> seatOrder() const override { return {4, 3, 1, 2}; }
    int dotOf(int index) const override;

private:
    void wake() override;
    void exchange(int fishId);
};
