#pragma once

#include "ui/offers/VipOfferWindow.h"

/// The SVIP perk of the renewing kind; only the subscription carousel opens it.
class UISVIP : public VipOfferWindow {
public:
    void Show(bool isPush);

private:
    int offerId() const override;
    bool owned() const override;
};
