#pragma once

#include "engine/core/Event.h"
#include "ui/tasks/UISign.h"

/// A trial layout of the seven-day sign-in with the same days and rules: it stays open when the network goes, draws
/// the video icons only as it opens, has no disabled video button nor fading label, saves only before a video, and
/// lets the pop-up queue go on after closing rather than before.
class UISignATest : public UISign {
public:
    /// Raised as the window closes, like the sign-in's own.
    static inline Event<bool> RefreshRedDot;

    void BtnCallBack_Close() override;

protected:
    bool closesOnNetworkLoss() const override { return false; }
    bool followsNoAdsChange() const override { return false; }
    bool hasLabelFade() const override { return false; }
    bool savesAfterTake() const override { return false; }
    void raiseRedDot(bool allowed) override { RefreshRedDot.raise(allowed); }
};
