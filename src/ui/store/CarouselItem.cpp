/*
 * Dresses one page of the offer strip from an offer id and a season: banner and title are picked
 * by the id, and the pass picture by the season from the list that belongs to that offer.
 */
#include "ui/store/CarouselItem.h"

#include <iterator>

#include "engine/canvas/Image.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/localization/LocalizationConfig.h"

REGISTER_COMPONENT(CarouselItem);

namespace {

/// The name of each offer, by id. The VIP banner already carries the word on its crown, so its line says what it buys.
constexpr const char* offerTitles[] = {"ui_store_vipPitch",  "ui_shop_svip",      "ui_shop_noviceGift",
                                       "ui_store_limitGift", "ui_store_gemPacks", "ui_shop_passTrack",
                                       "ui_shop_passTrack",  "ui_shop_passTrack", "ui_shop_passAll"};

}  // namespace

void CarouselItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("CarouselIndex", CarouselIndex);
    fields("shopIdArrary", shopIdArrary);
    fields("passCheck1", passCheck1);
    fields("passCheck2", passCheck2);
    fields("passCheck3", passCheck3);
    fields("passCheckAll", passCheckAll);
}

// Banner and title are bounded separately, since the banners come from the template and the titles
// from a fixed table; an id outside one can still change the other. The id is kept even when
// neither fits, because the panel reads it back for a tap.
void CarouselItem::setOffer(int offerId, int season) {
    curShopId = offerId;
    if (offerId >= 0 && offerId < static_cast<int>(shopIdArrary.size()))
        node().child<Image>("Banner").setPicture(shopIdArrary[offerId]);
    if (offerId >= 0 && offerId < static_cast<int>(std::size(offerTitles)))
        node().child<LocalizationConfig>("Title").SetKey(offerTitles[offerId]);
    const std::vector<const Picture*>* seasons = nullptr;
    switch (offerId) {
        case firstPassOffer: seasons = &passCheck1; break;
        case firstPassOffer + 1: seasons = &passCheck2; break;
        case firstPassOffer + 2: seasons = &passCheck3; break;
        case allPassOffer: seasons = &passCheckAll; break;
        default: break;
    }
    Node& pass = node().child("Pass");
    // Seasons count from 1. With four pictures, season 3 takes index 2, while season 0 or 5 hides
    // the picture, as does an offer that is no pass.
    const bool shown = seasons && season >= 1 && season <= static_cast<int>(seasons->size());
    pass.setActive(shown);
    if (shown) pass.get<Image>().setPicture((*seasons)[season - 1]);
}
