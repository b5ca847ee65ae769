#pragma once

#include "ui/offers/VipOfferWindow.h"

/// The VIP perk offered by the lobby, the shop and the pop-up queue.
class UINewVIP : public VipOfferWindow {
public:
    /// `isPush` when the pop-up queue opens it.
    void Show(bool isPush);

private:
    int offerId() const override;
    bool owned() const override;
    std::string explainKey() const override;
};
