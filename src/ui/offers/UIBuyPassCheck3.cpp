/*
 * Registers the season 3 window, whose behaviour is all inherited from PassTrackOfferWindow.
 */
#include "ui/offers/UIBuyPassCheck3.h"

REGISTER_COMPONENT(UIBuyPassCheck3);
