#pragma once

#include "ui/offers/PassTrackOfferWindow.h"

/// One premium track of season 3 on offer.
class UIBuyPassCheck3 : public PassTrackOfferWindow {};
