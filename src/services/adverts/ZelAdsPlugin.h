#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/native/NativeBridge.h"
#include "services/native/NativeProxy.h"

/// The bridge to the advert and attribution library on the phone's side. Its listener proxies run on the library's
/// thread: they only set the two result flags and raise the two events, whose subscribers must do no more than queue.
class ZelAdsPlugin {
public:
    static constexpr const char* ClassPath = "com.zel.zeladssdk.ZelAdsInterface";
    static constexpr const char* OpenAdClassPath = "com.vey.zelopenad.AppOpenManager";

    /// Subscribers are called on the library's thread.
    class ThreadEvent {
    public:
        void subscribe(std::function<void(bool)> handler);
        bool empty() const;
        void raise(bool result) const;

    private:
        mutable std::mutex lock_;
        std::vector<std::function<void(bool)>> handlers_;
    };

    /// When a rewarded video closes, with whether it was watched to its end.
    static inline ThreadEvent OnRewardCallBack;
    /// When an interstitial is dismissed, with whether it was shown.
    static inline ThreadEvent OnInterCallBack;

    static void Init(const std::string& appId, const std::string& appKey, const std::string& usesHostedServices,
                     std::int32_t bannerBackground, const std::string& abTest);
    static bool IsRewardLoad();
    static bool IsInterLoad();
    static void ShowReward(const std::string& rewardTag);
    static void ShowInter();
    static void AnalyticsUser(const std::string& actionToken, const std::string& category, const std::string& action,
                              const std::string& label);
    static bool IsPrivacySettingsButtonEnabled();
    static void PresentCMPForm();
    static void SetCloseAd(bool isClose);
    static void StartOpenAd(const std::string& adId);
    static void SocialAnalytic(const std::string& category, const std::string& action, const std::string& label);
    static void ShowBanner();
    static void HideBanner();
    static void UMPDebugSetting(const std::string& testDeviceIdentifiers);

    class ZelAdsInterstitialListener : public NativeProxy {
    public:
        ZelAdsInterstitialListener() : NativeProxy("com.zel.zeladssdk.ZelAdsInterstitialListener") {}
        bool invoke(const std::string& method, const NativeArgs& args) override;
    };
    class ZelAdsRewardVideoListener : public NativeProxy {
    public:
        ZelAdsRewardVideoListener() : NativeProxy("com.zel.zeladssdk.ZelAdsRewardVideoListener") {}
        bool invoke(const std::string& method, const NativeArgs& args) override;
    };

private:
    static NativeRef adsInterface();
    static NativeValue callStatic(const std::string& method, const NativeArgs& args);

    static inline NativeRef ZelAdsInterface;
    static inline NativeRef _currentActivity;
    static inline std::function<void()> _showInter;
    static inline NativeRef _openAd;
    static inline std::atomic<bool> _rewardedResult{false};
    static inline std::atomic<bool> _interResult{false};
};
