#pragma once

#include <string>

#include "framework/windows/UIWindow.h"

/// What the four perk windows share: one take button, an "owned" mark and the terms and privacy links. A window
/// names its offer, the record flag it shows and the key of its explanation; taking the offer closes it and hands the
/// offer to the goods grant. Offers are free, so no price is ever shown.
class VipOfferWindow : public UIWindow {
public:
    static constexpr const char* termsPage = "https://gulpmaw.example/subscriptionterms.html";
    static constexpr const char* privacyPage = "https://gulpmaw.example/privacy.html";

    /// Refreshes the owned state each time: while the window stays open it does not follow the flag.
    void show() override;
    void OnClickClose();
    void OnClickBuy();

protected:
    void init() override;

    virtual int offerId() const = 0;
    virtual bool owned() const = 0;
    /// Empty keeps the template's own text.
    virtual std::string explainKey() const { return {}; }
};
