#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/windows/UIWindow.h"

class UISignItem;

/// The seven-day sign-in. Each day offers the next day of the calendar: take it plainly, doubled after a video, or
/// plainly and then once more after a video. The first take of a day moves the calendar on; after the seventh day the
/// sign-in is over. The takes hand out through the reward list, which closes this window and lets the pop-up queue go
/// on when it closes; only the close button lets the queue go on from here.
class UISign : public UIWindow {
public:
    static constexpr int lastDay = 7;
    static constexpr const char* videoPlacement = "7-days_double";
    static constexpr const char* collectDayKey = "CollectDay";
    static constexpr float labelHold = 2;
    static constexpr float labelFade = 2;

    /// Raised with `IsAllowedToSign` whenever the window closes; the lobby's badge follows it.
    static inline Event<bool> RefreshRedDot;

    /// Today can still be taken.
    static bool IsAllowedToSign();
    /// The next day to be taken; a record without one takes the stored setting, or day 1.
    static int CollectDay();
    static void setCollectDay(int day);

    void show() override;
    void close() override;

    void BtnCallBack_Receive();
    void BtnCallBack_Receive2();
    void BtnCallBack_LookAd();
    /// The title's close button.
    virtual void BtnCallBack_Close();

    const std::vector<UISignItem*>& cells() const { return cells_; }

protected:
    void init() override;
    /// What sets the variant apart.
    virtual bool closesOnNetworkLoss() const { return true; }
    virtual bool followsNoAdsChange() const { return true; }
    virtual bool hasLabelFade() const { return true; }
    virtual bool savesAfterTake() const { return true; }
    virtual void raiseRedDot(bool allowed) { RefreshRedDot.raise(allowed); }

private:
    void showCells();
    void showReceiveBtn();
    void showVideoIcons();
    /// The day offered today, granted plainly or doubled, and the calendar moved on the first time.
    void take(bool isDouble);
    /// Counts a video spared by the no-ads perk, or asks for one; `granted` runs only for a video watched to its end.
    void afterSignVideo(std::function<void()> granted);
    UISignItem* cellOf(int day) const;
    /// Whether the lobby's queue is closed (a match is starting) or a tutorial step is on.
    static bool outOfPlace();
    /// Closes the window and lets the queue go on when it has come up out of place.
    void stepAside();

    std::vector<UISignItem*> cells_;
};
