#pragma once

/// The ids under which advert results travel through `EventDistributor`.
struct AdvertEvents {
    /// An interstitial closed; no value.
    static constexpr short InterClosed = 1001;
    /// A rewarded video closed; the value is whether it was watched to its end.
    static constexpr short RewardClosed = 1002;
};
