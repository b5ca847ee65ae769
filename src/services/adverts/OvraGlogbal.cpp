/*
 * Shows adverts through `ZelAdsPlugin` and brings their results back to the main thread. The
 * plugin's callbacks only put a result into the `EventDistributor`, and the listeners added in
 * `Init` then run `OnRewardEvent` or `OnInterEvent`. `ShowReward` keeps one callback and one event
 * name, which `OnRewardEvent` uses when the answer arrives. Results that come before `Init` or
 * after `onQuit` are dropped, because the queue pointer is null then. Much of the rest hands calls
 * straight on to the plugin.
 */
#include "services/adverts/OvraGlogbal.h"

#include <any>
#include <atomic>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "framework/events/EventDistributor.h"
#include "services/AppInfo.h"
#include "services/GameLink.h"
#include "services/adverts/AdvertEvents.h"
#include "services/adverts/CrashReportPlugin.h"
#include "services/adverts/ZelAdsPlugin.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/CloudConnect.h"
#include "services/analytics/MyAnalytic.h"

REGISTER_COMPONENT(OvraGlogbal);

namespace {

// The advert library's thread reaches the queue through this, never through the singleton's lookup.
std::atomic<EventDistributor*> resultQueue{nullptr};

constexpr std::int32_t bannerBackground = 0;

}  // namespace

OvraGlogbal* OvraGlogbal::Instance() {
    // The handle turns empty when the component dies, and the next call then makes a new node.
    static Handle<OvraGlogbal> instance;
    if (!instance) {
        Node& node = Node::create("OvraGlogbal");
        node.setPersistent();
        instance = &node.add<OvraGlogbal>();
    }
    return instance.get();
}

void OvraGlogbal::Init() {
    EventDistributor* queue = EventDistributor::Instance();
    queue->AddListener(
        AdvertEvents::InterClosed, this, [this](const std::any&) { OnInterEvent(); }, -1);
    // An event without a value counts as not watched. A value must be a bool, as
    // `OnRewardCallBack` sends it, or the cast throws.
    queue->AddListener(
        AdvertEvents::RewardClosed, this,
        [this](const std::any& value) { OnRewardEvent(value.has_value() && std::any_cast<bool>(value)); }, -1);
    // Set once the listeners are in place and before the plugin's callbacks are subscribed, so an
    // early result finds both the queue and its listener.
    resultQueue = queue;

    ZelAdsPlugin::Init(Config::text("adverts.appId"), Config::text("adverts.appKey"), "yes", bannerBackground, "no");
    ZelAdsPlugin::OnInterCallBack.subscribe(&OvraGlogbal::OnInterCallBack);
    ZelAdsPlugin::OnRewardCallBack.subscribe(&OvraGlogbal::OnRewardCallBack);

    CrashReportPlugin::Init(Config::text("crashReporter.appId"));
    startDesignEvents();
    CloudConnect::Init();
}

void OvraGlogbal::startDesignEvents() {
    // Sessions are left to the product analytics; this one only carries design events, under the build's version.
    designEventsBuild_ = AppInfo::version();
}

bool OvraGlogbal::ShowReward(const std::string& eventName, bool isCloseSound, std::function<void(bool)> callBack) {
    const bool loaded = ZelAdsPlugin::IsRewardLoad();
    rewardCloseSound_ = isCloseSound;
    // Callback and event name are stored before the branch, since `OnRewardEvent` reads both
    // whether a video plays or not.
    videoCallBack = std::move(callBack);
    rewardEventName = eventName;
    if (loaded) {
        // Raised before the video starts and lowered in `OnRewardEvent`; `afterVideo` turns new
        // requests away in between.
        rewardPending_ = true;
        MyAnalytic::ShowAdAnalytics(eventName);
        ZelAdsPlugin::ShowReward(eventName);
        return true;
    }
    // With no video, the refusal takes the same path as an early close, but within this call: the
    // callback has already had its false when the toast appears.
    OnRewardEvent(false);
    GameLink::current().showToast("ui_Prompt_1");
    return false;
}

bool OvraGlogbal::IsRewardLoad() const {
    return ZelAdsPlugin::IsRewardLoad();
}

bool OvraGlogbal::IsInterLoad() const {
    return ZelAdsPlugin::IsInterLoad();
}

void OvraGlogbal::ShowInter() {
    if (GameLink::current().isHaveKing()) return;
    if (ZelAdsPlugin::IsInterLoad()) {
        ZelAdsPlugin::ShowInter();
    } else {
        Log::info("插屏广告还没有加载好");
    }
}

void OvraGlogbal::SetCloseAd(bool isClose) {
    ZelAdsPlugin::SetCloseAd(isClose);
}

bool OvraGlogbal::IsPrivacySettingsButtonEnabled() const {
    return ZelAdsPlugin::IsPrivacySettingsButtonEnabled();
}

void OvraGlogbal::PresentCMPForm() {
    ZelAdsPlugin::PresentCMPForm();
}

void OvraGlogbal::AnalyticsUser(const std::string& ActionToken, const std::string& category, const std::string& action,
                                const std::string& label) {
    ZelAdsPlugin::AnalyticsUser(ActionToken, category, action, label);
}

void OvraGlogbal::SocialAnalytic(const std::string& category, const std::string& action, const std::string& label) {
    ZelAdsPlugin::SocialAnalytic(category, action, label);
}

void OvraGlogbal::DesignEvent(const std::string& eventName, float value) {
    AnalyticsSink::current().send("game", eventName,
                                  {{"value", static_cast<double>(value)}, {"build", designEventsBuild_}});
}

void OvraGlogbal::OnRewardCallBack(bool result) {
    // The pointer is loaded once into a local, so the null test and the call see the same value
    // even if `onQuit` clears it in between.
    if (EventDistributor* queue = resultQueue.load()) queue->TriggerEvent(AdvertEvents::RewardClosed, result);
}

void OvraGlogbal::OnInterCallBack(bool /*result*/) {
    if (EventDistributor* queue = resultQueue.load()) queue->TriggerEvent(AdvertEvents::InterClosed);
}

void OvraGlogbal::OnRewardEvent(bool completed) {
    // Lowered before the callback runs, so code called from there already sees no video pending.
    rewardPending_ = false;
    if (completed) {
        GameLink::current().countVideoWatched();
        MyAnalytic::someDayLookAdAnalytics();
    }
    MyAnalytic::AdCompleteAnalytics(rewardEventName);
    if (videoCallBack) videoCallBack(completed);
}

void OvraGlogbal::OnInterEvent() {
    GameLink& game = GameLink::current();
    const int closed = game.appearInterNumber() + 1;
    game.setAppearInterNumber(closed);
    // The first close only counts. The second makes 2 and, if an offer is left today, queues it
    // and starts again from 0: with two offers left they come after the second and the fourth
    // close. With none left the count just goes on rising.
    if (closed > 1 && game.dailyPushVip() > 0) {
        game.setAppearInterNumber(0);
        game.setDailyPushVip(game.dailyPushVip() - 1);
        game.queueVipOffer();
    }
}

void OvraGlogbal::onQuit() {
    // The plugin's thread may still deliver a result while the game shuts down; with the pointer
    // cleared it goes nowhere.
    resultQueue = nullptr;
}
