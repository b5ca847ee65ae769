#pragma once

#include "ui/shop/NoSubscribeCarousel.h"

/// The renewing VIP and SVIP perks, laid out as their one-time counterparts; its buttons open the renewing kind's
/// offer windows. The shop does not start it.
class SubscribeCarousel : public NoSubscribeCarousel {
protected:
    void openOffer(bool vip) override;
};
