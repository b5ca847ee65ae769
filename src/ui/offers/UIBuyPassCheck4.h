#pragma once

#include "ui/offers/PassTrackOfferWindow.h"

/// One premium track of season 4 on offer.
class UIBuyPassCheck4 : public PassTrackOfferWindow {
protected:
    void logShown(int track) override;
};
