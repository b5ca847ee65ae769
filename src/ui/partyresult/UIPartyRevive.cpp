/*
 * Runs the revive offer from its opening to one of three ends. Show slides the titles in, their
 * arrival starts a one-second timer, and when the count has run out its slide ends in a refusal.
 * Reviving, refusing and withdrawing each clear pending_, stop the countdown and close the window;
 * only a refusal may go on to the result. pending_ and videoAsked_ are tested before each answer,
 * so one that comes late changes nothing.
 */
#include "ui/partyresult/UIPartyRevive.h"

#include "battle/roles/RoleManage.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Label.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/AfterVideo.h"

REGISTER_COMPONENT(UIPartyRevive);

namespace {

constexpr const char* countTimer = "partyReviveCount";
constexpr const char* title1Path = "Window/Holder1/title1";
constexpr const char* title2Path = "Window/Holder2/title2";
constexpr const char* spendReason = "大奖赛复活消耗";

}  // namespace

void UIPartyRevive::init() {
    UIWindow::init();
    NoStack = true;
    // The resting places are read once, before any tween has moved the nodes; Show puts the titles
    // and the count back there for each new offer.
    pos1 = node().child(title1Path).localPosition();
    pos2 = node().child(title2Path).localPosition();
    timeCountPos = node().child("Window/TimeCount").localPosition();
    onClick("Window/buyReviveBtn", [this] { OnClickBuyRevive(); });
    onClick("Window/adReviveBtn", [this] { OnClickAdRevive(); });
    // A result window that opens (the clock ran out, the last rival went) takes the offer's place.
    GameEvents::OnOverOpen.subscribe(this, [this] { withdraw(); });
}

// A number other than videoOffer or gemOffer leaves both buttons hidden, and the offer can then
// only time out or be withdrawn.
void UIPartyRevive::Show(int number) {
    if (!isInit()) init();
    if (GameConfig::OnGameOver) return;
    GameEvents::OnSlowRun.raise(false);
    pending_ = true;
    videoAsked_ = false;
    show();
    secondsLeft_ = countdownSeconds;
    showNumber();
    Animation& heart = node().child<Animation>("Window/animator");
    heart.play(heartClip);
    heart.stop();  // its first frame, until the titles are in
    node().child("Window/buyReviveBtn").setActive(number == gemOffer);
    node().child("Window/adReviveBtn").setActive(number == videoOffer);
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child("Window/adReviveBtn/icon_1").setActive(!noAds);
    node().child("Window/adReviveBtn/icon_2").setActive(noAds);

    Node& title1 = node().child(title1Path);
    Node& title2 = node().child(title2Path);
    title1.setLocalPosition(pos1);
    title2.setLocalPosition(pos2);
    node().child("Window/TimeCount").setLocalPosition(timeCountPos);
    title1Tween_ = Tween::localMove(title1, Vec3(0), titleSeconds).ease(Ease::OutBack);
    // Both titles take equally long, so the callback of the second one speaks for both.
    title2Tween_ =
        Tween::localMove(title2, Vec3(0), titleSeconds).ease(Ease::OutBack).onComplete([this] { titlesArrived(); });
}

// The countdown starts only here, so the time the titles need is not taken off the player's five
// seconds.
void UIPartyRevive::titlesArrived() {
    if (!pending_) return;
    countTimeAudioSource = SoundManager::Manage().playEffect(SoundName::GoonCountTime);
    node().child<Animation>("Window/animator").play(heartClip);
    cancel(countTimer);
    every(countTimer, 1, 1, [this] { tick(); });
}

// From 5, four ticks show 4, 3, 2 and 1, and the fifth starts the slide; zero is never drawn.
void UIPartyRevive::tick() {
    if (GameConfig::OnGameOver) {
        withdraw();
        return;
    }
    --secondsLeft_;
    if (secondsLeft_ >= 1) {
        showNumber();
        return;
    }
    slideOut();
}

void UIPartyRevive::slideOut() {
    cancel(countTimer);
    node().child("Window/buyReviveBtn").setActive(false);
    // The test is repeated when the slide ends, because the match may have been decided during
    // that second.
    slide_ = Tween::localMove(node().child("Window/TimeCount"), Axis::X, slideX, slideSeconds).onComplete([this] {
        if (answerable()) refuse();
    });
}

// The one gate for both buttons and the time-out, so they agree on when the offer is still open.
bool UIPartyRevive::answerable() const {
    return pending_ && !videoAsked_ && !GameConfig::OnGameOver;
}

void UIPartyRevive::OnClickBuyRevive() {
    if (!answerable()) return;
    UserData& user = UserData::Manage();
    // Exactly 50 gems are enough. With fewer, the offer stays open and the countdown goes on.
    if (user.diamonds() < reviveGems) {
        MyTools::sendGaomeTips("ui_dim_no");
        return;
    }
    user.consumeDiamonds(reviveGems, spendReason);
    revive();
}

void UIPartyRevive::OnClickAdRevive() {
    if (!answerable()) return;
    // Without a video the countdown runs on, and the player may still wait it out.
    if (!videoReadyOrToast() || isVideoPending()) return;
    // The wait for the video has no time limit of its own, so the countdown must not run out and
    // refuse in the meantime.
    stopCountdown();
    videoAsked_ = true;
    MyGlobal::OpenOrCloseBGM(false);
    afterVideo(
        this, "party_revive", [this] { videoAnswer(true); }, [this] { videoAnswer(false); });
}

// A video that was not granted ends the offer just as the time-out does, since the stopped
// countdown can no longer end it.
void UIPartyRevive::videoAnswer(bool granted) {
    if (!pending_ || !videoAsked_ || GameConfig::OnGameOver) return;
    videoAsked_ = false;
    MyGlobal::OpenOrCloseBGM(true);
    if (granted) {
        revive();
    } else {
        refuse();
    }
}

// pending_ is cleared before the event and the revival, so that anything they set off finds the
// offer already answered.
void UIPartyRevive::revive() {
    pending_ = false;
    GameEvents::OnGamePauseRecovery.raise(0);
    if (RoleManage* roles = RoleManage::Instance()) roles->OnPlayerRevive();
    stopCountdown();
    close();
}

void UIPartyRevive::refuse() {
    pending_ = false;
    stopCountdown();
    close();
    // The player's match ends here, unless another ending got there first and opens its own result.
    if (!RoleManage::decideEnding()) return;
    Screens::current().showBattleMode(false);
    Screens::current().showPartyResult();
}

// UIPartyOver raises OnOverOpen whenever it opens, with or without an offer on show, so this must
// do nothing when none is pending.
void UIPartyRevive::withdraw() {
    if (!pending_) return;
    pending_ = false;
    stopCountdown();
    close();
}

// Stops all that could still act on the offer: the timer, the title tween whose callback would
// start that timer, the slide and the counting sound.
void UIPartyRevive::stopCountdown() {
    cancel(countTimer);
    title1Tween_.kill();
    title2Tween_.kill();
    // Killed without its ending, which would refuse what the player has just taken.
    slide_.kill();
    if (countTimeAudioSource) countTimeAudioSource->stop();
    countTimeAudioSource = nullptr;
}

void UIPartyRevive::showNumber() {
    node().child<Label>("Window/TimeCount/counttime").setText(std::to_string(secondsLeft_));
}
