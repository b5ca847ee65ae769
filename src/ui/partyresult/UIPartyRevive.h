#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "framework/windows/UIWindow.h"

class AudioSource;

/// The revive offer of a party match. The first death offers a revive by video, the second one for gems; each waits
/// five seconds, then the count slides away and the player's match is over. The rivals swim on behind it, so another
/// ending (the clock, the last rival gone) may decide the match while it shows: the result window then withdraws it.
///
/// Every answer is taken once. After the offer was answered or withdrawn, or once `GameConfig::OnGameOver` is set,
/// the buttons, the time-out and a late video answer do nothing; while the video is asked for, neither button works.
class UIPartyRevive : public UIWindow {
public:
    static constexpr int countdownSeconds = 5;
    static constexpr int reviveGems = 50;
    /// `Show` with this many revives left offers the video; with none left, the gems.
    static constexpr int videoOffer = 1;
    static constexpr int gemOffer = 0;
    static constexpr float titleSeconds = 0.3f;
    static constexpr float slideX = -250;
    static constexpr float slideSeconds = 1;
    static constexpr const char* heartClip = "fish_ui_aixin";

    void init() override;
    /// Opens the offer for a fish with `number` revives left.
    void Show(int number);
    void OnClickBuyRevive();
    void OnClickAdRevive();
    /// The video's answer, taken once and only while the offer waits for it.
    void videoAnswer(bool granted);

    /// The number on the countdown.
    int secondsLeft() const { return secondsLeft_; }
    /// True from opening until the offer is answered or withdrawn.
    bool pending() const { return pending_; }
    /// The count is sliding away: a second from refusing.
    bool slidingOut() const { return slide_.playing(); }

private:
    bool answerable() const;
    void titlesArrived();
    void tick();
    void slideOut();
    void revive();
    void refuse();
    void withdraw();
    void stopCountdown();
    void showNumber();

    Vec3 pos1;
    Vec3 pos2;
    Vec3 timeCountPos;
    Tween title1Tween_;
    Tween title2Tween_;
    Tween slide_;
    Handle<AudioSource> countTimeAudioSource;
    int secondsLeft_ = 0;
    bool pending_ = false;
    bool videoAsked_ = false;
};
