/*
 * Supplies VipOfferWindow with the VIP purchase offer, the owned flag from the record and an
 * explanation key.
 */
#include "ui/offers/UINewVIP.h"

#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(UINewVIP);

void UINewVIP::Show(bool isPush) {
    showFor(isPush);
}

int UINewVIP::offerId() const {
    return GameConfig::VIPBuyId;
}

bool UINewVIP::owned() const {
    return UserData::Manage().isBuyVip();
}

std::string UINewVIP::explainKey() const {
    return "ui_VIP_26";
}
