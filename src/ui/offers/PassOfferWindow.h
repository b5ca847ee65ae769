#pragma once

#include "framework/windows/UIWindow.h"

/// What the pass offer windows share: they cover the lobby while open, and closing one leads back to the battle-pass
/// window unless the shop or the lobby's timed offer opened it. Taking the offer unlocks the premium track or tracks
/// through the goods grant; the battle-pass window is not reopened then.
class PassOfferWindow : public UIWindow {
public:
    void OnClickClose();
    void OnClickBuy();

    bool isOnShopOpen = false;

protected:
    /// The path of the take button below the window.
    void bindButtons(const char* takePath);
    /// `isPush` when the window stands for the pop-up queue's entry, as the buy-all offer of a queued chooser does.
    void showFrom(bool shopOpen, bool isPush = false);
    virtual int offerId() const = 0;

private:
    bool openedByQueue_ = false;
};
