#pragma once

#include <vector>

#include "engine/scene/Component.h"

struct Picture;

/// One page of the store's offer strip: the banner of one shop offer, and for a battle-pass offer the picture of the
/// current season. Its pictures and its dot are set in the template.
class CarouselItem : public Component {
public:
    /// Offers 5, 6 and 7 are the premium of pass tracks 1 to 3, offer 8 all three.
    static constexpr int firstPassOffer = 5;
    static constexpr int allPassOffer = 8;

    void fields(Fields& fields) override;

    /// Shows an offer; an id without a banner keeps the one shown.
    void setOffer(int offerId, int season);

    int curShopId = 0;
    /// Its dot of the strip's page dots.
    int CarouselIndex = 0;
    /// One banner an offer id, from 0.
    std::vector<const Picture*> shopIdArrary;
    /// A picture a season for each pass track, and for all three.
    std::vector<const Picture*> passCheck1;
    std::vector<const Picture*> passCheck2;
    std::vector<const Picture*> passCheck3;
    std::vector<const Picture*> passCheckAll;
};
