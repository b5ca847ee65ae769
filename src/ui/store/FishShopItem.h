#pragma once

#include "engine/scene/Component.h"
#include "framework/numbers/BigInt.h"

struct DFish;
class Label;
class Image;

/// One row of the fish store: a fish level and how it sells, by its distance below the record level. Gold sells the
/// lower levels, one level is free per video a few times a day (then gems), the next sells for gems, and the two
/// levels nearest the record are covered grey; levels above the record are dark silhouettes with a lock.
///
/// A grey row sells nothing. A bought fish lands on the first free nest of the board; with none free, or too little
/// gold or gems, a toast says so and nothing is spent.
class FishShopItem : public Component {
public:
    /// How a row sells.
    enum PriceKind : int { NotForSale = -1, Gems = 0, VideoOrGems = 1, Gold = 2, Free = 3 };

    static constexpr int firstGemRecord = 7;
    /// The first purchase of a fish in the store costs this share of its gem price, in per cent.
    static constexpr int firstGemPercent = 80;
    static constexpr int shownDigits = 4;

    /// The row kind of level `id` at record level `record`; `tutorialRow` is the free first row of the buying lesson.
    static PriceKind priceKind(int id, int record, bool tutorialRow);
    /// The gem price, with the first-purchase discount.
    static int gemPrice(const DFish& fish, bool boughtBefore);
    /// The board's gold price with the price talent taken off (`FishPrice`, which the board asks too).
    static BigInt goldPrice(int fishId);

    /// Shows level `id` for the current record.
    void setData(int id);
    /// Shows the row again as it stands.
    void refresh();
    void buy();

    int fishShopId() const { return fishShopId_; }
    PriceKind showCost() const { return showCost_; }
    /// The price a press would spend now, in the row's currency.
    int shownGems() const { return gems_; }
    const BigInt& shownGold() const { return gold_; }

private:
    void wake() override;
    void showPrice();
    void bought();
    void buyForVideo();
    void buyForGems();
    void buyForGold();

    int fishShopId_ = 0;
    PriceKind showCost_ = NotForSale;
    int gems_ = 0;
    BigInt gold_;
    bool buying_ = false;
};
