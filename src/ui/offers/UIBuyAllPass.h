#pragma once

#include "ui/offers/PassOfferWindow.h"

/// Offers all three premium tracks of the season at once, dressed in the current season's background.
class UIBuyAllPass : public PassOfferWindow {
public:
    /// True from the shop and the lobby's timed offer; false from the track chooser, whose way back is the pass.
    /// `isPush` when a chooser that the pop-up queue opened leads here.
    void Show(bool shopOpen, bool isPush = false);

protected:
    void init() override;

private:
    int offerId() const override;
};
