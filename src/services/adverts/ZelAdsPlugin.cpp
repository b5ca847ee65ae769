/*
 * Forwards advert and analytics requests to static methods of one Java class through NativeBridge,
 * and turns the library's callbacks into two events. Init has to come first: it stores the
 * activity both show calls need and the task ShowInter posts, and registers the two listeners.
 * After that a show call clears its result flag, the shown or completed callback sets it, and the
 * closing callback raises the event with what the flag then holds.
 */
#include "services/adverts/ZelAdsPlugin.h"

#include "engine/core/Log.h"
#include "services/AppInfo.h"
#include "services/native/AndroidUtils.h"

void ZelAdsPlugin::ThreadEvent::subscribe(std::function<void(bool)> handler) {
    std::lock_guard hold(lock_);
    handlers_.push_back(std::move(handler));
}

bool ZelAdsPlugin::ThreadEvent::empty() const {
    std::lock_guard hold(lock_);
    return handlers_.empty();
}

// Copies the list under the lock and calls the handlers after releasing it, so a handler may
// itself call subscribe() or empty() on this event without deadlocking on the non-recursive mutex.
// A handler added during a raise is first called by the next one.
void ZelAdsPlugin::ThreadEvent::raise(bool result) const {
    std::vector<std::function<void(bool)>> handlers;
    {
        std::lock_guard hold(lock_);
        handlers = handlers_;
    }
    for (const auto& handler : handlers) handler(result);
}

NativeRef ZelAdsPlugin::adsInterface() {
    // The class is looked up on first use and the reference kept, so later calls skip the lookup.
    if (!ZelAdsInterface) ZelAdsInterface = NativeBridge::current().findClass(ClassPath);
    return ZelAdsInterface;
}

NativeValue ZelAdsPlugin::callStatic(const std::string& method, const NativeArgs& args) {
    return NativeBridge::current().callStatic(adsInterface(), method, args);
}

void ZelAdsPlugin::Init(const std::string& appId, const std::string& appKey, const std::string& usesHostedServices,
                        std::int32_t bannerBackground, const std::string& abTest) {
    _currentActivity = AndroidUtils::CurrentActivity();
    _showInter = [] { callStatic("showInter", {}); };
    callStatic("initSDK",
               {_currentActivity, appId, appKey, AppInfo::packageId(), usesHostedServices, bannerBackground, abTest});
    callStatic("setZelAdsInterstitialListener", {std::shared_ptr<NativeProxy>(new ZelAdsInterstitialListener)});
    callStatic("setZelAdsRewardedVideoListener", {std::shared_ptr<NativeProxy>(new ZelAdsRewardVideoListener)});
}

bool ZelAdsPlugin::IsRewardLoad() {
    return nativeAs<bool>(callStatic("isRewardLoad", {}), "isRewardLoad");
}

bool ZelAdsPlugin::IsInterLoad() {
    return nativeAs<bool>(callStatic("isInterLoad", {}), "isInterLoad");
}

void ZelAdsPlugin::ShowReward(const std::string& rewardTag) {
    // Cleared before the request is posted, so that a video closed early reports false and not the
    // true left by the previous one.
    _rewardedResult = false;
    // The tag is captured by value because the task may run after this method has returned, when
    // the caller's string may be gone.
    NativeBridge::current().runOnUiThread(_currentActivity, [rewardTag] { callStatic("showReward", {rewardTag}); });
}

void ZelAdsPlugin::ShowInter() {
    _interResult = false;
    NativeBridge::current().runOnUiThread(_currentActivity, _showInter);
}

void ZelAdsPlugin::AnalyticsUser(const std::string& actionToken, const std::string& category, const std::string& action,
                                 const std::string& label) {
    callStatic("ZelAnalyticsUserNew", {actionToken, category, action, label});
}

bool ZelAdsPlugin::IsPrivacySettingsButtonEnabled() {
    return nativeAs<bool>(callStatic("isPrivacySettingsButtonEnabled", {}), "isPrivacySettingsButtonEnabled");
}

void ZelAdsPlugin::PresentCMPForm() {
    callStatic("presentCMPForm", {});
}

void ZelAdsPlugin::SetCloseAd(bool isClose) {
    NativeBridge& bridge = NativeBridge::current();
    // Once StartOpenAd has made the manager object, the flag is written to that object; until then
    // it goes to the static field of the class.
    if (_openAd) {
        bridge.setField(_openAd, "IsCloseAd", isClose);
        return;
    }
    NativeRef manager = bridge.findClass(OpenAdClassPath);
    try {
        bridge.setStatic(manager, "IsCloseAd", isClose);
    } catch (...) {
        // The class reference taken above belongs to this call, so it is given back on the failing
        // path as well before the exception travels on.
        bridge.release(manager);
        throw;
    }
    bridge.release(manager);
}

void ZelAdsPlugin::StartOpenAd(const std::string& adId) {
    _openAd = NativeBridge::current().construct(OpenAdClassPath, {AndroidUtils::CurrentActivity(), adId});
}

void ZelAdsPlugin::SocialAnalytic(const std::string& category, const std::string& action, const std::string& label) {
    callStatic("ZelSocialAnalytic", {category, action, label});
}

void ZelAdsPlugin::ShowBanner() {
    callStatic("showBanner", {});
}

void ZelAdsPlugin::HideBanner() {
    callStatic("hideBanner", {});
}

void ZelAdsPlugin::UMPDebugSetting(const std::string& testDeviceIdentifiers) {
    callStatic("UMPDebugSetting", {testDeviceIdentifiers});
}

bool ZelAdsPlugin::ZelAdsInterstitialListener::invoke(const std::string& method, const NativeArgs& /*args*/) {
    if (method == "onInterstitialShown") {
        _interResult = true;
    } else if (method == "onInterstitialDismissed") {
        // Shown and then dismissed raises true; a dismissal with no shown callback since the last
        // ShowInter raises false.
        if (!OnInterCallBack.empty()) OnInterCallBack.raise(_interResult);
    } else if (method == "onInterstitialLoaded" || method == "onInterstitialFailed" ||
               method == "onInterstitialClicked") {
        Log::info("插屏广告: {}", method);
    } else {
        return false;
    }
    return true;
}

bool ZelAdsPlugin::ZelAdsRewardVideoListener::invoke(const std::string& method, const NativeArgs& /*args*/) {
    if (method == "onRewardedVideoCompleted") {
        _rewardedResult = true;
    } else if (method == "onRewardedVideoClosed") {
        // The completed callback has to arrive before this one for the reward to count: completed
        // then closed raises true, closed alone raises false.
        if (!OnRewardCallBack.empty()) OnRewardCallBack.raise(_rewardedResult);
    } else if (method == "onRewardedVideoLoadSuccess" || method == "onRewardedVideoLoadFailure" ||
               method == "onRewardedVideoStarted" || method == "onRewardedVideoPlaybackError" ||
               method == "onRewardedVideoClicked") {
        Log::info("激励视频: {}", method);
    } else {
        // False tells the caller that the method name is not one this listener knows.
        return false;
    }
    return true;
}
