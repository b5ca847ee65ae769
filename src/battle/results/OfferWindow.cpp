#include "battle/results/OfferWindow.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/AfterVideo.h"

void OfferWindow::init() {
    UIWindow::init();
    NoStack = true;
    onClick("Window/ContinueBtn", [this] { btnCallBack_goonBtn(); });
    onClick("Window/NoBtn", [this] { btnCallBack_noBtn(); });
    // Any result window that opens withdraws a pending offer, without a word to the roles.
    GameEvents::OnOverOpen.subscribe(this, [this] { withdraw(); });
}

void OfferWindow::Show() {  // NOLINT(bugprone-virtual-near-miss)
    if (!isInit()) init();
    if (GameConfig::OnGameOver) return;  // The match is decided already: nothing more to offer.
    GameConfig::GameOngoing = false;
    pending_ = true;
    videoAsked_ = false;
    onOpen();
    show();
    countTimeAudioSource = SoundManager::Manage().playEffect(SoundName::GoonCountTime);
    countdown(countdownSeconds);
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child("Window/ContinueBtn/icon_1").setActive(!noAds);
    node().child("Window/ContinueBtn/icon_2").setActive(noAds);
}

void OfferWindow::countdown(int seconds) {
    secondsLeft_ = seconds;
    node().child<Label>("Window/Content/TimeCount").setText(std::to_string(seconds));
    if (seconds <= 0) {
        refuse();
        return;
    }
    auto& circle = node().child<Image>("Window/Circular");
    circle.setFillAmount(0);
    ring_ = Tween::fill(circle, 1.f, 1.f).onComplete([this, seconds] {
        if (GameConfig::OnGameOver) {
            withdraw();
            return;
        }
        countdown(seconds - 1);
    });
}

void OfferWindow::btnCallBack_goonBtn() {
    if (!pending_ || videoAsked_ || GameConfig::OnGameOver) return;
    // Without a video the countdown runs on and the player may still refuse or wait.
    if (!videoReadyOrToast()) return;
    // Another video still waits for its answer: nothing would be asked for, so the offer stays as it is.
    if (isVideoPending()) return;
    ring_.kill();
    videoAsked_ = true;
    stopCountSound();
    beforeVideo();
    afterVideo(
        this, placement(), [this] { videoAnswer(true); }, [this] { videoAnswer(false); });
    UserData::Manage().Save();
}

void OfferWindow::btnCallBack_noBtn() {
    // Once the video is asked for, its answer decides: a quick second tap cannot refuse what the player accepted.
    if (!pending_ || videoAsked_ || GameConfig::OnGameOver) return;
    refuse();
}

void OfferWindow::videoAnswer(bool granted) {
    // A late answer, once a result window or another ending has decided the match, changes nothing.
    if (!pending_ || GameConfig::OnGameOver) return;
    if (!granted) {
        refuse();
        return;
    }
    pending_ = false;
    ring_.kill();
    close();
    onGranted();
}

void OfferWindow::refuse() {
    if (!pending_) return;
    pending_ = false;
    ring_.kill();
    close();
    onRefused();
}

void OfferWindow::withdraw() {
    if (!pending_) return;
    pending_ = false;
    ring_.kill();
    close();
}

void OfferWindow::stopCountSound() {
    if (countTimeAudioSource) countTimeAudioSource->stop();
    countTimeAudioSource = nullptr;
}

void OfferWindow::close() {
    stopCountSound();
    UIWindow::close();
}
