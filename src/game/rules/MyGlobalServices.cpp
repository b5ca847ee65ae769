// Service switches of MyGlobal: adverts, the network check, cloud tips, the screen, the first run and music.

#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/scene/Timer.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/ScreenSize.h"
#include "game/GameConfig.h"
#include "game/ServiceCalls.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

// Counts ordinary merges and those that make a new fish alike.
constexpr int mergesPerInterstitial = 10;
/// The merge before that one freshens the network answer for it.
constexpr int mergeThatChecks = 9;
/// Below this highest fish a player sees no interstitial.
constexpr int firstFishWithInterstitials = 3;
constexpr const char* FirstGameKey = "FirstGame";
constexpr const char* networkCheckTimer = "NetworkCheck";

/// Cloud-save status codes that have a tip of their own.
constexpr int signInRequired = 4;
constexpr int signInFailed = 5;
constexpr int networkError = 7;
constexpr int developerError = 3;
constexpr int noSaveYet = 101;

}  // namespace

// Any one of the three is enough to end the interstitials: the no-advert level, SVIP or VIP.
bool MyGlobal::IsHaveInterAd() {
    const UserData& user = UserData::Manage();
    return !user.alreadyLevelNoInter() && !user.isBuySvip() && !user.isBuyVip();
}

void MyGlobal::showInterAd() {
    // Every interstitial of this class passes these checks: the highest fish, the purchases and a
    // service that is actually set.
    if (UserData::Manage().curremtMaxRoleId() >= firstFishWithInterstitials && IsHaveInterAd() &&
        ServiceCalls::showInterstitial) {
        ServiceCalls::showInterstitial();
    }
}

void MyGlobal::GetComposePlayInsert(bool isNewFish) {
    ++StatisticsTenCount;
    // Equality makes this happen once per round. It stands before the new-fish branch, so a ninth
    // merge that makes a new fish also starts the check.
    if (StatisticsTenCount == mergeThatChecks) CheckNetwork();
    // A new fish asks for an advert at once and leaves the count as it is, without starting a new
    // round.
    if (isNewFish) {
        showInterAd();
        return;
    }
    // The count can pass ten, because new fish return before the reset. If merge 10 makes a new
    // fish, the next ordinary merge arrives here with 11, resets the count and shows the advert.
    if (StatisticsTenCount < mergesPerInterstitial) return;
    StatisticsTenCount = 0;
    showInterAd();
}

void MyGlobal::GetNewModelPlayInsert() {
    showInterAd();
}

// Only SVIP counts here, while IsHaveInterAd also accepts VIP and the no-advert level.
bool MyGlobal::getIsHaveNoAds() {
    return UserData::Manage().isBuySvip();
}

// Passes on the state at this moment, so it has to be called again after a purchase changes it.
void MyGlobal::OnOpenAdChange() {
    const UserData& user = UserData::Manage();
    if (ServiceCalls::setAppOpenAdOff) ServiceCalls::setAppOpenAdOff(user.isBuyVip() || user.isBuySvip());
}

// Lets one check run at a time. The flag set here is cleared in CheckNetWorkCallBack, which every
// way out of the check must reach.
void MyGlobal::CheckNetwork() {
    if (isNetworkChecking) return;
    isNetworkChecking = true;
    IsNetworkSuccess();
}

void MyGlobal::IsNetworkSuccess() {
    // With no service to ask, the network counts as available.
    if (!ServiceCalls::checkNetwork) {
        CheckNetWorkCallBack(true);
        return;
    }
    // Whatever the service does, the check answers once, so that the flag is cleared and later checks can run: a
    // failure on the way or silence until the time-out answers false, and what comes later is dropped.
    const int round = networkCheckRound_;
    const auto answer = [round](bool isSuccess) {
        if (round == networkCheckRound_) CheckNetWorkCallBack(isSuccess);
    };
    // Started before the service is called, because the service may answer within the call itself
    // and the callback must then find the timer to cancel it.
    Timer::start(&Object::forever(), {.name = networkCheckTimer, .delay = networkCheckTimeout, .realTime = true},
                 [answer] {
                     Log::info("the network check gave no answer in time");
                     answer(false);
                 });
    try {
        ServiceCalls::checkNetwork(answer);
    } catch (const std::exception& error) {
        // If the service had already answered before it threw, the round no longer matches and
        // this false is dropped.
        Log::info("the network check failed: {}", error.what());
        answer(false);
    }
}

// The timer, the round, the flag and the result are settled before the event is raised, so a
// listener reads the new result and can start another check right away.
void MyGlobal::CheckNetWorkCallBack(bool isSuccess) {
    Timer::cancel(&Object::forever(), networkCheckTimer);
    ++networkCheckRound_;
    isNetworkChecking = false;
    GameConfig::IsNetworkSuccess = isSuccess;
    if (!GameEvents::OnNetworkChange.empty()) GameEvents::OnNetworkChange.raise(isSuccess);
}

// Both sign-in codes share one tip, and a code without a case of its own gets the general tip.
void MyGlobal::sendGameToCloundType(int code) {
    switch (code) {
        case signInRequired:
        case signInFailed: MyTools::sendGaomeTips("ui_Prompt_18"); break;
        case networkError: MyTools::sendGaomeTips("ui_Prompt_19"); break;
        case developerError: MyTools::sendGaomeTips("ui_Prompt_17"); break;
        case noSaveYet: MyTools::sendGaomeTips("ui_Prompt_20"); break;
        default: MyTools::sendGaomeTips("ui_Prompt_21"); break;
    }
}

void MyGlobal::initGameCenter() {
    if (ServiceCalls::startSignIn) ServiceCalls::startSignIn();
}

bool MyGlobal::getFlatAdaptation() {
    return ScreenSize::isLarge();
}

// Gives 0 while nothing has been stored under the key.
int MyGlobal::FirstGame() {
    return Settings::getInt(FirstGameKey, 0);
}

void MyGlobal::setFirstGame(int value) {
    Settings::setInt(FirstGameKey, value);
}

// Every call for a seat other than Survival moves on to the other track, so ask once per start of
// the music and keep the name.
std::string MyGlobal::GetBgMusic(int seatId) {
    // The count runs 0, 1, 2, 1, 2 and so on; less one, it is the index 0, 1, 0, 1 into the two
    // tracks. Battle and Party share one count, and the main music has its own.
    const auto next = [](int& count) { return count = count == 1 ? 2 : 1; };
    switch (seatId) {
        case MusicSeat::Survival: return SoundName::BgMusicLive1;
        case MusicSeat::Battle:
        case MusicSeat::Party: return SoundName::BattleMusic.at(next(_soundBattleCount) - 1);
        default: return SoundName::MainMusic.at(next(_soundMainCount) - 1);
    }
}

void MyGlobal::OpenOrCloseBGM(bool isOPen) {
    if (isOPen) {
        // Plays the name last stored in nowGameBGMName, so that has to be set before the music is
        // opened.
        SoundManager::Manage().playBGM(GameConfig::nowGameBGMName);
    } else {
        SoundManager::Manage().stopBGM();
    }
}

void MyGlobal::StopStripAudioSource() {
    if (GameConfig::StripAudioSource) GameConfig::StripAudioSource->stop();
    // Letting go of the source makes a second call do nothing.
    GameConfig::StripAudioSource = {};
}
