/*
 * Writes the page's price when it wakes; the owned state is not read then, so the marks stay as
 * laid out until showOwned is called.
 */
#include "ui/shop/PassToKenItem.h"

#include <string>

#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(PassToKenItem);

void PassToKenItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("shopIndex", shopIndex);
    fields("fishId", fishId);
    fields("buyCostNumber", buyCostNumber);
    fields("noHave", noHave);
    fields("alreadyHave", alreadyHave);
    fields("showCostText", showCostText);
}

void PassToKenItem::wake() {
    if (showCostText) showCostText->setText(std::to_string(buyCostNumber));
}

// Exactly one of the two nodes ends up active, and either may be unbound.
void PassToKenItem::showOwned() {
    const bool owned = UserData::Manage().getFishIsUnlocking(fishId);
    if (noHave) noHave->setActive(!owned);
    if (alreadyHave) alreadyHave->setActive(owned);
}
