#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// Rewarded videos, interstitials, the consent form and attribution events. Main thread only; an advert's result comes
/// back on the main thread in the frame after it closed. Windows ask for a video through `afterVideo`.
class OvraGlogbal : public Component {
public:
    /// Made on first use, on a persistent node of its own.
    static OvraGlogbal* Instance();

    /// Starts the advert library, the crash reporter, the game analytics and the hosted analytics. Once per run.
    void Init();

    /// `callBack` gets true only for a video watched to its end, by when the video task has been counted. With none
    /// loaded it gets false at once, a toast says so and the result is false. Only the latest callback is ever called.
    bool ShowReward(const std::string& eventName, bool isCloseSound, std::function<void(bool)> callBack);
    bool IsRewardLoad() const;
    /// From a video being shown until its answer, whoever asked for it.
    bool isRewardPending() const { return rewardPending_; }
    /// Whether the latest video asked to close the game's sound. The advert library mutes the game by itself while a
    /// video plays, so nothing acts on it; it is kept so that each window's request can be checked.
    bool rewardClosesSound() const { return rewardCloseSound_; }
    bool IsInterLoad() const;
    /// Players at the top of the ladder see none.
    void ShowInter();
    /// Switches the advert shown on opening the app off, or on again.
    void SetCloseAd(bool isClose);

    // The advert library runs the open-app advert and follows the app's life by itself, so these have nothing to do.
    void StartOpenAd() {}
    void OnAppFocus(bool /*hasFocus*/) {}
    void OnAppPause(bool /*paused*/) {}

    bool IsPrivacySettingsButtonEnabled() const;
    void PresentCMPForm();

    void AnalyticsUser(const std::string& ActionToken, const std::string& category, const std::string& action,
                       const std::string& label);
    void SocialAnalytic(const std::string& category, const std::string& action, const std::string& label);
    void DesignEvent(const std::string& eventName, float value);

protected:
    void onQuit() override;

private:
    void startDesignEvents();

    // These two run on the advert library's thread, and only queue.
    static void OnRewardCallBack(bool result);
    static void OnInterCallBack(bool result);

    void OnRewardEvent(bool completed);
    void OnInterEvent();

    std::string rewardEventName;
    std::function<void(bool)> videoCallBack;
    std::string designEventsBuild_;
    bool rewardPending_ = false;
    bool rewardCloseSound_ = false;
};
