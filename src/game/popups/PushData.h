#pragma once

#include <utility>
#include <vector>

/// What a queued pop-up shows. Lower ids are shown first.
namespace PushId {
enum Value : int {
    Compensation = 0,
    SignIn = 1,
    /// The value is 0 for VIP and 1 for SVIP.
    VipOffer = 2,
    TalentStore = 3,
    /// The value is a DPopup id.
    FeatureUnlocked = 4,
    OfflineIncome = 5,
    Diamonds = 6,
    PassTrackChooser = 7,
    HeadFrame = 8,
    Adornment = 9,
    Items = 10,
    SvipFish = 30,
    VipDiamonds = 31,
    SvipDiamonds = 32,
    PerkHeadFrame = 33,
    PassFish = 34,
    AllPassesFish = 35,
    FestivalOffer = 36,
};
}  // namespace PushId

/// One entry of the pop-up queue.
struct PushData {
    explicit PushData(int pushId, int otherData = 0, bool isSubscribe = false)
        : pushId(pushId), otherData(otherData), isSubscribe(isSubscribe) {}
    PushData(int pushId, std::vector<int> ids, std::vector<int> amounts)
        : pushId(pushId), ids(std::move(ids)), amounts(std::move(amounts)) {}

    bool operator==(const PushData&) const = default;

    int pushId;
    /// An amount or an id, as the push id has it.
    int otherData = 0;
    /// Diamonds that come from the subscription.
    bool isSubscribe = false;
    std::vector<int> ids;
    std::vector<int> amounts;
};
