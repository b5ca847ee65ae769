/*
 * Supplies VipOfferWindow with the SVIP purchase offer and the owned flag read from the record.
 */
#include "ui/offers/UINewSVIP.h"

#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(UINewSVIP);

void UINewSVIP::Show(bool isPush) {
    showFor(isPush);
}

int UINewSVIP::offerId() const {
    return GameConfig::SVIPBuyId;
}

bool UINewSVIP::owned() const {
    return UserData::Manage().isBuySvip();
}
