/*
 * Fills one diamond row and keeps its changing parts current. setData stores the offer and wires
 * the button; after that, refresh and, for the video row, the count event redraw the badge or the
 * videos left.
 */
#include "ui/shop/ShopItem.h"

#include <fmt/format.h>

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(ShopItem);

void ShopItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("shopBuff", shopBuff);
    fields("redPoint", redPoint);
}

void ShopItem::setData(const DShop& row, std::function<void(int id)> press) {
    // Stored first, because isVideoRow and the button's handler both read shopData.
    shopData = row;
    node().child<Label>("Num").setText(std::to_string(row.rewardDiamond));
    node().child<Button>("Btn").onClick.subscribe(this, [this, press = std::move(press)] { press(shopData.id); });
    if (isVideoRow()) {
        UserData::Manage().OnAdShopNumChange.subscribe(this, [this](int left) { showVideosLeft(left); });
        if (shopBuff) shopBuff->setActive(false);
    } else if (shopBuff) {
        shopBuff->child<LocalizationConfig>("PlusNum").SetKey("ui_shop_7",
                                                              {GameConfig::FistPurchaseBuff * row.rewardDiamond});
    }
    refresh();
}

void ShopItem::refresh() {
    if (isVideoRow()) {
        showVideosLeft(UserData::Manage().ADShopNum());
        return;
    }
    // The badge shows only while this offer has never been taken.
    if (shopBuff) shopBuff->setActive(UserData::Manage().getOfferTakenCount(shopData.id) == 0);
}

// For the video row the money column serves as the total: 3 left with money 5 reads ":3/5".
void ShopItem::showVideosLeft(int left) {
    node().child<Label>("Cost/Cost").setText(fmt::format(":{0}/{1}", left, shopData.money));
    if (redPoint) redPoint->setActive(left > 0);
}
