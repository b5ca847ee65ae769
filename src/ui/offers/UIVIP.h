#pragma once

#include "ui/offers/VipOfferWindow.h"

/// The VIP perk of the renewing kind; only the subscription carousel opens it.
class UIVIP : public VipOfferWindow {
public:
    /// Opens the window as the carousel does; no override of show(), which it calls.
    void Show();  // NOLINT(bugprone-virtual-near-miss)

protected:
    void init() override;

private:
    int offerId() const override;
    bool owned() const override;
    std::string explainKey() const override;
};
