/*
 * Draws one party goods row, with its name, price, count and icon, and hands the row's id to the
 * given callback on a press.
 */
#include "ui/shop/PartyItem.h"

#include <fmt/format.h>

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"

REGISTER_COMPONENT(PartyItem);

void PartyItem::setData(const DPartyGoods& row, std::function<void(int id)> press) {
    partyGoodData = row;
    node().child<LocalizationConfig>("Name").SetKey(row.name);
    node().child<Label>("Cost/Cost").setText(fmt::format("{0}", row.use));
    node().child<Label>("Num").setText(fmt::format("x{0}", row.number));
    // Without a picture for the item, the icon keeps its present image and size.
    if (const Picture* icon = Res::GetPartyPropIcon(row.propID)) {
        Image& image = node().child<Image>("Icon");
        image.setPicture(icon);
        image.setNativeSize();
    }
    // The id is read from the stored row at press time.
    node().child<Button>("Btn").onClick.subscribe(this, [this, press = std::move(press)] { press(partyGoodData.id); });
}
