#include "services/standins/AdvertLibraryStandIn.h"

#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/standins/StandInThread.h"

namespace {

constexpr std::size_t initArguments = 7;

using Proxy = std::shared_ptr<NativeProxy>;

}  // namespace

// Only queues the report, so it may be called with `lock_` held: the listener never runs inside
// this call. The captured pointer keeps the listener alive until its turn, even if another
// replaces it meanwhile.
void AdvertLibraryStandIn::tell(const Proxy& listener, const std::string& method, NativeArgs args) {
    if (!listener) return;
    StandInThread::instance().post([listener, method, args = std::move(args)] { listener->invoke(method, args); });
}

// Takes `lock_` itself, and the mutex is not recursive, so a caller must not hold it.
bool AdvertLibraryStandIn::ready() {
    std::lock_guard hold(lock_);
    return started_ && !cardOpen_ && advertsReady_;
}

void AdvertLibraryStandIn::showCard(UIAdCard::Kind kind) {
    {
        std::lock_guard hold(lock_);
        // Set before the main thread gets to the card, so `isRewardLoad` already answers false in
        // between.
        cardOpen_ = true;
    }
    MainThread::post([this, kind] {
        Proxy listener;
        {
            std::lock_guard hold(lock_);
            // Read when the card is about to open, so a listener set after the call but before
            // this point is the one that hears. The reports below keep it for the whole showing.
            listener = kind == UIAdCard::Kind::Video ? rewardListener_ : interstitialListener_;
        }
        const auto closed = [this] {
            std::lock_guard hold(lock_);
            cardOpen_ = false;
        };
        UIAdCard::Reports reports;
        if (kind == UIAdCard::Kind::Video) {
            reports.shown = [this, listener] { tell(listener, "onRewardedVideoStarted"); };
            reports.completed = [this, listener] { tell(listener, "onRewardedVideoCompleted"); };
            reports.closed = [this, listener, closed] {
                // Freed before the report is queued, so a listener that asks for the next advert
                // on closing does not find this card still in the way.
                closed();
                tell(listener, "onRewardedVideoClosed");
            };
        } else if (kind == UIAdCard::Kind::Interstitial) {
            reports.shown = [this, listener] { tell(listener, "onInterstitialShown"); };
            reports.closed = [this, listener, closed] {
                closed();
                tell(listener, "onInterstitialDismissed", {true});
            };
        } else {
            // The consent card has no listener; closing it only frees the flag.
            reports.closed = closed;
        }
        // A card that did not open will never report its closing, so the flag is freed here, or
        // `ready` would stay false.
        if (!UIAdCard::instance().open(kind, std::move(reports))) closed();
    });
}

NativeValue AdvertLibraryStandIn::callStatic(const std::string& method, const NativeArgs& args) {
    if (method == "initSDK") {
        if (args.size() != initArguments) unknown("initSDK with " + std::to_string(args.size()) + " arguments");
        // Argument 0 is asked for as an object, 1 to 4 and 6 as text, and 5 as a 32-bit integer;
        // the values themselves are not used.
        arg<NativeRef>(args, 0, method);
        for (std::size_t text : {1u, 2u, 3u, 4u, 6u}) arg<std::string>(args, text, method);
        arg<std::int32_t>(args, 5, method);
        // Read before the lock is taken, so `lock_` covers only the flags. Calling `initSDK` again
        // reads it afresh.
        const bool advertsReady = Config::number("standIns.advertsReady", 1) != 0;
        std::lock_guard hold(lock_);
        started_ = true;
        advertsReady_ = advertsReady;
        return {};
    }
    if (method == "setZelAdsInterstitialListener" || method == "setZelAdsRewardedVideoListener") {
        Proxy listener = arg<Proxy>(args, 0, method);
        std::lock_guard hold(lock_);
        (method == "setZelAdsInterstitialListener" ? interstitialListener_ : rewardListener_) = std::move(listener);
        return {};
    }
    // One card serves both kinds, so both questions have the same answer.
    if (method == "isRewardLoad" || method == "isInterLoad") return ready();
    if (method == "showReward") {
        arg<std::string>(args, 0, method);
        if (ready()) {
            showCard(UIAdCard::Kind::Video);
        } else {
            // The lock guards reading `rewardListener_`. The error is queued before the closing,
            // so a caller waiting for the end of the video still gets one.
            std::lock_guard hold(lock_);
            tell(rewardListener_, "onRewardedVideoPlaybackError");
            tell(rewardListener_, "onRewardedVideoClosed");
        }
        return {};
    }
    if (method == "showInter") {
        // Unlike `showReward`, a break that is not ready ends silently, with no report.
        if (ready()) showCard(UIAdCard::Kind::Interstitial);
        return {};
    }
    if (method == "isPrivacySettingsButtonEnabled") return true;
    if (method == "presentCMPForm") {
        // Does not ask `ready`, so the notice can be shown before `initSDK`; while it is open no
        // advert is ready.
        showCard(UIAdCard::Kind::Consent);
        return {};
    }
    if (method == "ZelAnalyticsUserNew") {
        // The token only tells the service which event this is; it is a key of the build and stays out of the file.
        AnalyticsSink::current().send("attribution", arg<std::string>(args, 1, method),
                                      {{"action", arg<std::string>(args, 2, method)},
                                       {"label", arg<std::string>(args, 3, method)},
                                       {"has_token", !arg<std::string>(args, 0, method).empty()}});
        return {};
    }
    // The same event without a leading token, so each argument sits one place earlier: the name is
    // 0 here and 1 above.
    if (method == "ZelSocialAnalytic") {
        AnalyticsSink::current().send(
            "attribution", arg<std::string>(args, 0, method),
            {{"action", arg<std::string>(args, 1, method)}, {"label", arg<std::string>(args, 2, method)}});
        return {};
    }
    if (method == "showBanner" || method == "hideBanner" || method == "UMPDebugSetting") return {};
    unknown("static method " + method);
}
