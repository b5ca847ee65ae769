/*
 * Switches a gift-9 page between its limited and festival faces and keeps its countdown text
 * current; pages with another gift id ignore both.
 */
#include "ui/shop/GiftBagItem.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(GiftBagItem);

void GiftBagItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("GiftBagId", GiftBagId);
    fields("shopIndex", shopIndex);
    fields("LimitItem", LimitItem);
    fields("FestivalItem", FestivalItem);
    fields("LimitTime", LimitTime);
}

void GiftBagItem::wake() {
    if (GiftBagId != giftNine) return;
    // The label stays as the scene has it until the first countdown arrives, which also makes it
    // visible. A page without the label skips the event.
    GameEvents::OnShowLimitShopTime.subscribe(this, [this](const std::string& countdown) {
        if (!LimitTime) return;
        LimitTime->node().setActive(true);
        LimitTime->setText(countdown);
    });
}

void GiftBagItem::prepare(bool festival) {
    if (GiftBagId != giftNine) return;
    if (LimitItem) LimitItem->setActive(!festival);
    if (FestivalItem) FestivalItem->setActive(festival);
}
