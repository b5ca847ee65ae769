/*
 * Chooses between a page's take button and its owned mark, reading the perk flag that matches the
 * page's id.
 */
#include "ui/shop/SubscribeItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(SubscribeItem);

void SubscribeItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("VIPSubscriptionId", VIPSubscriptionId);
    fields("shopIndex", shopIndex);
    fields("vipCost", vipCost);
    fields("vipIsHave", vipIsHave);
}

// Either of the two VIP ids counts; any other value makes showOwned read the SVIP flag.
bool SubscribeItem::isVip() const {
    return VIPSubscriptionId == GameConfig::VIPSubscriptionId || VIPSubscriptionId == GameConfig::VIPBuyId;
}

void SubscribeItem::showOwned() {
    const UserData& user = UserData::Manage();
    const bool owned = isVip() ? user.isBuyVip() : user.isBuySvip();
    if (vipCost) vipCost->setActive(!owned);
    if (vipIsHave) vipIsHave->setActive(owned);
}
