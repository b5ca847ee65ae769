/*
 * Switches one page between three gift faces and maps the gift it was last prepared with to the
 * offer sold for it.
 */
#include "ui/shop/ShopAdornItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(ShopAdornItem);

namespace {

constexpr int styleGift = 21;

}  // namespace

void ShopAdornItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("shopBuyId", shopBuyId);
    fields("shopIndex", shopIndex);
    fields("Head", Head);
    fields("Pendant", Pendant);
    fields("Gem", Gem);
}

// An id outside 1 to 3 hides all three faces, yet giftOffer would still answer with the style
// gift.
void ShopAdornItem::prepare(int buyId, int dot) {
    shopBuyId = buyId;
    shopIndex = dot;
    if (Head) Head->setActive(buyId == 1);
    if (Pendant) Pendant->setActive(buyId == 2);
    if (Gem) Gem->setActive(buyId == 3);
}

int ShopAdornItem::giftOffer() const {
    return shopBuyId == 1 ? GameConfig::AdornOneBuyId : shopBuyId == 2 ? GameConfig::AdornTwoBuyId : styleGift;
}
