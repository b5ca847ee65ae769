/*
 * Supplies VipOfferWindow with the SVIP subscription offer; opening through show() leaves the
 * queue flag false.
 */
#include "ui/offers/UISVIP.h"

#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(UISVIP);

void UISVIP::Show(bool /*isPush*/) {
    show();
}

int UISVIP::offerId() const {
    return GameConfig::SVIPSubscriptionId;
}

bool UISVIP::owned() const {
    return UserData::Manage().isBuySvip();
}
