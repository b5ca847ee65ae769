#pragma once

#include "ui/offers/VipOfferWindow.h"

/// The SVIP perk offered by the shop and the pop-up queue.
class UINewSVIP : public VipOfferWindow {
public:
    /// `isPush` when the pop-up queue opens it.
    void Show(bool isPush);

private:
    int offerId() const override;
    bool owned() const override;
};
