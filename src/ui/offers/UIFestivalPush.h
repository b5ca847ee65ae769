#pragma once

#include "framework/windows/UIWindow.h"

/// The festival promotion the pop-up queue shows once a run. It has no state: its one button takes the player to the
/// shop's gift panel, where the festival gift is taken; closing it lets the queue show its next entry.
class UIFestivalPush : public UIWindow {
public:
    /// The shop's gift panel, its carousel on the festival page.
    static constexpr int giftPanel = 3;

    /// Shows the festival gift's goods.
    void show() override;
    void OnClickClose();
    void OnClickGoto();

protected:
    void init() override;
};
