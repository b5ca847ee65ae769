/*
 * Supplies VipOfferWindow with the VIP subscription offer, the owned flag from the record and its
 * own explanation key, and activates the Window/ferr node at initialisation.
 */
#include "ui/offers/UIVIP.h"

#include "engine/scene/Node.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(UIVIP);

void UIVIP::Show() {  // NOLINT(bugprone-virtual-near-miss)
    show();
}

void UIVIP::init() {
    VipOfferWindow::init();
    node().child("Window/ferr").setActive(true);
}

int UIVIP::offerId() const {
    return GameConfig::VIPSubscriptionId;
}

bool UIVIP::owned() const {
    return UserData::Manage().isBuyVip();
}

std::string UIVIP::explainKey() const {
    return "ui_VIP_9";
}
