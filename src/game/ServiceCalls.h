#pragma once

#include <functional>
#include <string>

/// What the rules ask of the platform services, which lie beside this layer rather than below it. The application
/// fills these in as it starts. Until then no advert is shown, nothing is reported, sign-in does not start, and a
/// network check answers that the network is reachable, as it does when no probe address is configured.
struct ServiceCalls {
    static inline std::function<void()> showInterstitial;
    /// True switches the advert shown when the app opens off.
    static inline std::function<void(bool off)> setAppOpenAdOff;
    /// Answers on the main thread, once. The rules do not rely on it: silence past `MyGlobal::networkCheckTimeout`
    /// counts as unreachable, and an answer after that, or a second one, is ignored.
    static inline std::function<void(std::function<void(bool reachable)>)> checkNetwork;
    static inline std::function<void()> startSignIn;
    /// A tutorial step the player has done, for the analytics.
    static inline std::function<void(int step)> guideStepDone;
};
