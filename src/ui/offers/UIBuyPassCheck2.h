#pragma once

#include "ui/offers/PassTrackOfferWindow.h"

/// One premium track of season 2 on offer.
class UIBuyPassCheck2 : public PassTrackOfferWindow {};
