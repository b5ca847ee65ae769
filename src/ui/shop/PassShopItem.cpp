/*
 * Shows one offer face on a pass page and, within the faces, the artwork of the current season.
 * The season is applied once on waking, the offer on each prepare.
 */
#include "ui/shop/PassShopItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(PassShopItem);

void PassShopItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("shopIndex", shopIndex);
    fields("showHowPass", showHowPass);
    fields("passCheck1", passCheck1);
    fields("passCheck2", passCheck2);
    fields("passCheck3", passCheck3);
    fields("passCheckAll", passCheckAll);
}

void PassShopItem::wake() {
    const int season = UserData::Manage().curPassCheckSeason();
    for (std::vector<Handle<Node>>* faces : {&passCheck1, &passCheck2, &passCheck3, &passCheckAll}) {
        // Seasons count from 1, so season 2 shows element 1 of each list.
        for (std::size_t i = 0; i < faces->size(); ++i) (*faces)[i]->setActive(static_cast<int>(i) + 1 == season);
    }
}

void PassShopItem::prepare(int offer, bool notAll) {
    openBuyId = offer;
    isNotAll = notAll;
    // The offer is the index itself: offer 0 leaves only the first face active.
    for (std::size_t i = 0; i < showHowPass.size(); ++i) showHowPass[i]->setActive(static_cast<int>(i) == offer);
}
