/*
 * Registers the season 2 window, whose behaviour is all inherited from PassTrackOfferWindow.
 */
#include "ui/offers/UIBuyPassCheck2.h"

REGISTER_COMPONENT(UIBuyPassCheck2);
