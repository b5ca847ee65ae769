#pragma once

#include "ui/offers/PassOfferWindow.h"

/// Offers all three premium tracks of the season at once, dressed in the current season's background.
class UIBuyAllPass : public PassOfferWindow {
public:
    /// True from the shop and the lobby's timed offer; false from the track chooser, whose way back is the pass.
    void Show(bool shopOpen);

protected:
    void init() override;

private:
    int offerId() const override;
};
