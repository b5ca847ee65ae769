#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "framework/windows/UIWindow.h"

class AudioSource;

/// What the revive and the overtime offers share: a five-second ring countdown, an accept button that plays a video
/// and a refuse button. Running out of time refuses.
///
/// Every answer is taken once: after the offer was answered, closed by a result window, or the match was decided
/// (`GameConfig::OnGameOver`), buttons and late video answers do nothing; while the video is asked for, neither
/// button does anything.
class OfferWindow : public UIWindow {
public:
    static constexpr int countdownSeconds = 5;

    void Show();  // NOLINT(bugprone-virtual-near-miss): opens the offer, and is no override of show()
    /// The buttons, callable from tests and the driver.
    void btnCallBack_goonBtn();
    void btnCallBack_noBtn();
    void close() override;
    /// The video's answer. Taken once, and not at all once the offer is over or the match decided.
    void videoAnswer(bool granted);

    /// The number on the ring.
    int secondsLeft() const { return secondsLeft_; }
    /// True from opening until the offer is answered or withdrawn.
    bool pending() const { return pending_; }

protected:
    void init() override;

    /// The video placement.
    virtual std::string placement() const = 0;
    /// Opening: pause the match as this offer needs.
    virtual void onOpen() {}
    /// Before the video plays.
    virtual void beforeVideo() {}
    virtual void onGranted() = 0;
    virtual void onRefused() = 0;

private:
    void countdown(int seconds);
    void refuse();
    void withdraw();
    void stopCountSound();

    Tween ring_;
    Handle<AudioSource> countTimeAudioSource;
    int secondsLeft_ = 0;
    bool pending_ = false;
    bool videoAsked_ = false;
};
