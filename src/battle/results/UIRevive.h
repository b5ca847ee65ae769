#pragma once

#include "battle/results/OfferWindow.h"

/// The revive offer of battle and survival, opened when the player's fish dies with a revive left. A video watched to
/// its end revives the fish and the match goes on with the clock as it was; anything else ends the match as a death.
class UIRevive : public OfferWindow {
protected:
    std::string placement() const override { return "revive"; }
    void onOpen() override;
    void beforeVideo() override;
    void onGranted() override;
    void onRefused() override;
};
