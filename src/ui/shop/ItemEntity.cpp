/*
 * Fills a reward cell with an icon and a short amount text, where either part may be left unbound.
 */
#include "ui/shop/ItemEntity.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "game/rules/Global.h"

REGISTER_COMPONENT(ItemEntity);

namespace {

constexpr int speedUp = 6;
constexpr int luck = 7;
constexpr int specialBox = 8;
constexpr int specialFish = 9;
constexpr int tenHoursOfGold = 600;

}  // namespace

void ItemEntity::fields(Fields& fields) {
    Component::fields(fields);
    fields("imgIcon", imgIcon);
    fields("txtAmount", txtAmount);
}

void ItemEntity::SetData(int id, int amount) {
    if (id == specialBox || id == specialFish) return;
    if (txtAmount) {
        // Speed-up and luck take a minute suffix, so 15 reads "15m"; for the other ids 600 becomes
        // "10h" while 540 stays "540".
        if (id == speedUp || id == luck) {
            txtAmount->setText(fmt::format("{0}m", amount));
        } else {
            txtAmount->setText(amount == tenHoursOfGold ? std::string("10h") : std::to_string(amount));
        }
    }
    if (imgIcon) Global::LoadItemIcon(*imgIcon, id);
}
