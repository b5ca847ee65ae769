/*
 * Shows one fish of the store and sells it for gold, gems, a video or nothing. setData fixes how
 * the row sells from the fish level, the record and the lesson step; refresh and showPrice draw
 * that, and buy branches on it. Each sale hands the fish over through the OnAddFishForStore event,
 * after any price has been taken. The gem and gold paths work the price out again on the press, so
 * the shown amounts are for display.
 */
#include "ui/store/FishShopItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/FishPrice.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"
#include "services/adverts/AfterVideo.h"

REGISTER_COMPONENT(FishShopItem);

namespace {

/// The locked fish's silhouette.
constexpr Color lockedColour{0x13 / 255.0f, 0x3f / 255.0f, 0x70 / 255.0f, 1};
constexpr int tutorialFish = 1;
constexpr int listGuide = 7;
constexpr int buyGuide = 8;

// Everything showPrice may switch on must be listed here, since it clears the button by this list
// before showing the parts of the current kind.
const char* const priceParts[] = {"BuyBtn/Gold", "BuyBtn/Gem",  "BuyBtn/Ad",        "BuyBtn/HideAd",  "BuyBtn/Money",
                                  "BuyBtn/Free", "BuyBtn/Hide", "BuyBtn/MoneyFree", "BuyBtn/Discount"};

}  // namespace

// From record 7 on, the distance below the record maps straight onto the enum values. At record
// 10, level 9 gives -1 and is not for sale, 8 gives 0 for gems, 7 gives 1 for video or gems, and 6
// and lower give 2 or more, held at Gold so that they cannot run into Free.
FishShopItem::PriceKind FishShopItem::priceKind(int id, int record, bool tutorialRow) {
    if (tutorialRow && id == tutorialFish) return Free;
    if (record < firstGemRecord) return id <= MyGlobal::getGoldBuyFishId(record) ? Gold : NotForSale;
    const int distance = record - id - 2;
    if (distance < 0) return NotForSale;
    return distance >= Gold ? Gold : static_cast<PriceKind>(distance);
}

// Multiplies before dividing, in whole numbers rounded down: a price of 33 becomes 2640 / 100 = 26
// on the first purchase.
int FishShopItem::gemPrice(const DFish& fish, bool boughtBefore) {
    return boughtBefore ? fish.diamondConsume : fish.diamondConsume * firstGemPercent / 100;
}

BigInt FishShopItem::goldPrice(int fishId) {
    return FishPrice::gold(fishId);
}

void FishShopItem::wake() {
    node().child<Button>("BuyBtn").onClick.subscribe(this, [this] { buy(); });
}

// The kind is worked out here and not in refresh, so a row keeps selling the same way until it is
// given its data again, even if the record has risen meanwhile.
void FishShopItem::setData(int id) {
    fishShopId_ = id;
    UserData& user = UserData::Manage();
    const int record = user.curremtMaxRoleId();
    // The rows are built as the lesson opens the store, one step before it points at the free fish.
    const GuideManage& guide = GuideManage::Instance();
    showCost_ = priceKind(id, record, guide.isAtStep(listGuide) || guide.isAtStep(buyGuide));
    buying_ = false;
    refresh();
}

void FishShopItem::refresh() {
    UserData& user = UserData::Manage();
    const int record = user.curremtMaxRoleId();
    const DFish& fish = DataManage::row<DFish>(fishShopId_);
    node().child<Label>("IDIcon/FishId").setText(std::to_string(fishShopId_));
    auto& icon = node().child<Image>("Icon");
    // The picture name joins fish and worn skin, so fish 5 in skin 2 asks for "5_2".
    icon.setPicture(Res::getFishIcon(fmt::format("{}_{}", fishShopId_, user.getUseSkinIdForFishId(fishShopId_))));
    const bool locked = fishShopId_ > record;
    icon.setFlat(locked);
    icon.setColor(locked ? lockedColour : Color::white());
    node().child("Mark").setActive(locked);
    node().child<LocalizationConfig>("FishName").SetKey(fish.name);
    showPrice();
}

// Both amounts are zeroed first, so a row that is free, covered or sold for a video reports no
// price.
void FishShopItem::showPrice() {
    for (const char* part : priceParts) node().child(part).setActive(false);
    UserData& user = UserData::Manage();
    const DFish& fish = DataManage::row<DFish>(fishShopId_);
    const bool noAds = MyGlobal::getIsHaveNoAds();
    gems_ = 0;
    gold_ = BigInt();
    switch (showCost_) {
        case NotForSale: node().child("BuyBtn/Hide").setActive(true); return;
        case Free: node().child("BuyBtn/Free").setActive(true); return;
        case VideoOrGems:
            if (user.dailyFishStoreAdNumber() > 0) {
                node().child("BuyBtn/MoneyFree").setActive(true);
                node().child(noAds ? "BuyBtn/HideAd" : "BuyBtn/Ad").setActive(true);
                return;
            }
            // With no videos left today the row shows a gem price while its kind stays
            // VideoOrGems; buy tests the same count, so the press matches what is shown.
            [[fallthrough]];
        case Gems: {
            const bool boughtBefore = user.getOnFishShopNumber(fishShopId_) > 0;
            gems_ = gemPrice(fish, boughtBefore);
            node().child("BuyBtn/Gem").setActive(true);
            node().child("BuyBtn/Money").setActive(true);
            node().child("BuyBtn/Discount").setActive(!boughtBefore);
            node().child<Label>("BuyBtn/Money").setText(std::to_string(gems_));
            return;
        }
        case Gold:
            gold_ = goldPrice(fishShopId_);
            node().child("BuyBtn/Gold").setActive(true);
            node().child("BuyBtn/Money").setActive(true);
            node().child<Label>("BuyBtn/Money").setText(MyTools::GetUnitText(gold_, shownDigits));
            return;
    }
}

void FishShopItem::buy() {
    if (showCost_ == NotForSale || buying_) return;
    // The event has to be answered before raise returns, because the flag read next is how the
    // board says whether a nest is free. Checking this before any payment means a full board costs
    // the player nothing.
    GameEvents::OnSendHaveNest.raise();
    // The board has shown its own toast when it is full.
    if (!GameConfig::isHaveMoreNest) return;
    UserData& user = UserData::Manage();
    // The buying lesson gives its fish; the lesson lets only the first row be pressed.
    if (showCost_ == Free || GuideManage::Instance().isAtStep(buyGuide)) {
        GameEvents::OnAddFishForStore.raise(fishShopId_);
        WindowManage::Instance().closeCurrentWindow();
        return;
    }
    switch (showCost_) {
        case VideoOrGems:
            if (user.dailyFishStoreAdNumber() > 0) return buyForVideo();
            return buyForGems();
        case Gems: return buyForGems();
        // Just Gold gets this far: the covered and free kinds have already returned.
        default: return buyForGold();
    }
}

// buying_ blocks further presses while the video is pending, and both callbacks release it, so a
// video that fails leaves the row usable.
void FishShopItem::buyForVideo() {
    buying_ = true;
    afterVideo(
        this, "fishshop",
        [this] {
            buying_ = false;
            UserData& user = UserData::Manage();
            // The count is tested again because it may have changed since the press; at zero no
            // fish is given.
            if (user.dailyFishStoreAdNumber() <= 0) return;
            user.setDailyFishStoreAdNumber(user.dailyFishStoreAdNumber() - 1);
            GameEvents::OnFishStoreAdChange.raise();
            user.Save();
            GameEvents::OnAddFishForStore.raise(fishShopId_);
            // After one video the row turns to gems until setData runs again, even with videos
            // left for the day.
            showCost_ = Gems;
            showPrice();
            bought();
        },
        [this] { buying_ = false; });
}

void FishShopItem::buyForGems() {
    UserData& user = UserData::Manage();
    // Must be read before the purchase is counted below: once the count is above zero the discount
    // is gone, and showPrice then displays the full price.
    const int price = gemPrice(DataManage::row<DFish>(fishShopId_), user.getOnFishShopNumber(fishShopId_) > 0);
    if (user.diamonds() < price) {
        MyTools::sendGaomeTips("ui_dim_no");
        return;
    }
    user.consumeDiamonds(price, "鱼店消耗");
    // A fish the player never had has no roster entry to count in; asking its price puts it on the roster.
    user.getFishBuyCost(fishShopId_);
    user.setOnFishShopNumber(fishShopId_);
    GameEvents::OnAddFishForStore.raise(fishShopId_);
    showPrice();
    bought();
}

// A balance equal to the price is enough. The purchase is recorded before showPrice, which asks
// the gold price afresh for the next one.
void FishShopItem::buyForGold() {
    UserData& user = UserData::Manage();
    const BigInt price = goldPrice(fishShopId_);
    if (user.money() < price) {
        MyTools::sendGaomeTips("ui_moeny_no");
        return;
    }
    user.consumeCoin(price, "鱼店");
    user.setFishBuyCost(fishShopId_);
    GameEvents::OnAddFishForStore.raise(fishShopId_);
    showPrice();
    bought();
}

// Shared ending of the video, gem and gold sales; the lesson's free fish closes the window instead
// and skips it.
void FishShopItem::bought() {
    SoundManager::Manage().playEffect(SoundName::fishStoreBuy);
    MyTools::sendGaomeTips("ui_Prompt_9");
}
