/*
 * Draws one festival exchange row and reports a press with the row's id. Each fill copies the row,
 * then compares the recorded number of exchanges with the row's limit to choose between the price
 * and the owned mark.
 */
#include "ui/shop/FestivalItem.h"

#include <fmt/format.h>

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(FestivalItem);

namespace {

constexpr int fishGood = 0;
constexpr int itemGood = 1;
constexpr int frameGood = 2;

// Item ids are parsed to a number, while fish and frame ids are passed as they are. An unknown
// type gives null, and setData then leaves the icon untouched.
const Picture* iconOf(const DFestival& row) {
    switch (row.propType) {
        case frameGood: return Res::getFestivalIcon(row.propID);
        case itemGood: return Res::GetPartyPropIcon(parseInt(row.propID));
        case fishGood: return Res::getFishIcon(row.propID);
        default: return nullptr;
    }
}

}  // namespace

bool FestivalItem::usedUp() const {
    return UserData::Manage().getBuyNumberForFestival(FestivalGoodData.id) >= FestivalGoodData.exchangeNumber;
}

void FestivalItem::setData(const DFestival& row, std::function<void(int id)> press) {
    FestivalGoodData = row;
    press_ = std::move(press);
    node().child<LocalizationConfig>("NAme/Name").SetKey(row.name);
    const bool left = !usedUp();
    node().child("Cost").setActive(left);
    node().child("Have").setActive(!left);
    node().child<Label>("Cost/Cost").setText(fmt::format("{0}", row.use));
    node().child<Label>("Num").setText(fmt::format("x{0}", row.number));
    if (const Picture* icon = iconOf(row)) {
        Image& image = node().child<Image>("Icon");
        image.setPicture(icon);
        image.setNativeSize();
    }
    // The row is filled repeatedly, but the button is subscribed once. The handler reads press_
    // and the row when pressed, so later fills still take effect.
    if (bound_) return;
    bound_ = true;
    node().child<Button>("Btn").onClick.subscribe(this, [this] {
        if (press_) press_(FestivalGoodData.id);
    });
}
