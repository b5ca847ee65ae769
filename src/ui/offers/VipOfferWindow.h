#pragma once

#include <string>

#include "framework/windows/UIWindow.h"

/// What the four perk windows share: one take button, an "owned" mark and the terms and privacy links. A window
/// names its offer, the record flag it shows and the key of its explanation; taking the offer closes it and hands the
/// offer to the goods grant. Offers are free, so no price is ever shown.
class VipOfferWindow : public UIWindow {
public:
    /// The configuration keys of the pages behind the two links; a link with no page configured does nothing.
    static constexpr const char* termsPage = "pages.subscriptionTerms";
    static constexpr const char* privacyPage = "pages.privacy";

    /// Refreshes the owned state each time: while the window stays open it does not follow the flag. A plain show
    /// is never the pop-up queue's.
    void show() override;
    void OnClickClose();
    void OnClickBuy();

protected:
    void init() override;
    /// Shows the window, noting whether the pop-up queue opened it: only then does its take let the queue go on.
    void showFor(bool isPush);

    virtual int offerId() const = 0;
    virtual bool owned() const = 0;
    /// Empty keeps the template's own text.
    virtual std::string explainKey() const { return {}; }

private:
    bool openedByQueue_ = false;
};
