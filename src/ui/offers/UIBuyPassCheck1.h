#pragma once

#include "ui/offers/PassTrackOfferWindow.h"

/// One premium track of season 1 on offer.
class UIBuyPassCheck1 : public PassTrackOfferWindow {
protected:
    void logShown(int track) override;
};
