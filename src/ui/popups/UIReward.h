#pragma once

#include <string>

#include "framework/windows/UIWindow.h"
#include "ui/popups/PopupButtons.h"

struct DPopup;

/// The pop-up of one DPopup row: it announces a system the player has just unlocked, or offers one of the lobby's
/// small rewards (a box rain, an income speed-up for a video or for gems, free gold). Its buttons follow the row's
/// grammar (PopupButtons). Showing an unlock sets that unlock's flag in the record and reports it to analytics, every
/// time it shows. A reward is paid at most once a showing: every way out closes the window, and a closed window pays
/// nothing more. Whatever closes it lets the pop-up queue go on.
class UIReward : public UIWindow {
public:
    /// The popup ids that mean something here beyond their row.
    enum Popup : int {
        Talents = 3,
        BoxRain = 14,
        AdvertSpeedUp = 15,
        FreeGold = 16,
        NewNest = 17,
        FreeSpeedUp = 18,
        Adornments = 24,
    };
    /// Income speed-ups a day for a video.
    static constexpr int dailyAdvertSpeedUps = 3;

    /// A Fault when the row does not exist.
    void Show(int popupId);

    void btnCallBack_free();
    void btnCallBack_cost();
    void btnCallBack_skip();
    /// The answer of the video the free button played.
    void callBack_rewardAd(bool result);

    int popupId() const { return popupId_; }
    const PopupButtons& buttons() const { return buttons_; }

private:
    void init() override;
    void OnSubscribeChange();
    void fillRow(const DPopup& row);
    void layButtons(const DPopup& row);
    void describe(const DPopup& row);
    void tipsSystemUnlock();
    void playVideo();

    int popupId_ = 0;
    PopupButtons buttons_;
};
