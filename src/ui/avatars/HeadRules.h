#pragma once

#include <optional>
#include <vector>

struct DAvatar;
struct DFrame;
struct UDHeadFrame;
struct UDHeadInfo;

/// What the avatar window decides from the tables and the record, kept apart from its drawing: the order of the
/// lists, the red points, which button the information area offers and where "go to source" leads.
namespace HeadRules {

/// The six exclusive parts of the information area; None hides them all.
enum class Offer { None = 0, InUse = 1, Choose = 2, GoToSource = 3, Locked = 4, Buy = 5, Get = 6 };

struct Choice {
    Offer offer = Offer::None;
    bool showHint = false;
};

/// Where "go to source" leads.
struct Source {
    enum class Kind { Nothing, Pass, FishSkin, Road, Shop };
    Kind kind = Kind::Nothing;
    /// The fish for FishSkin, the panel for Shop.
    int value = 0;
};

/// The avatar kinds and frame kinds the rules tell apart.
constexpr int fishAvatar = 5;
constexpr int skinAvatar = 8;
constexpr int passAvatar = 9;
constexpr int diamondFrame = 3;
constexpr int hiddenFrame = 4;
constexpr int roadFrame = 8;
constexpr int passFrame = 9;
constexpr int festivalPointsFrame = 10;
constexpr int festivalShopFrame = 11;
/// The road frame, which also closes the road step of the same star.
constexpr int roadFrameId = 12;
constexpr int roadFrameStep = 38;

/// Owned entries first, each part in table order.
std::vector<UDHeadInfo*> sortedAvatars();
std::vector<UDHeadFrame*> sortedFrames();

bool avatarRedPoint(const DAvatar& row);
bool frameRedPoint(const DFrame& row, const UDHeadFrame& frame);
bool avatarTabRedPoint();
bool frameTabRedPoint();

/// Empty for a kind that leaves the information area as it was.
std::optional<Choice> avatarChoice(const DAvatar& row, const UDHeadInfo& avatar);
Choice frameChoice(const DFrame& row, const UDHeadFrame& frame);

Source avatarSource(const DAvatar& row);
Source frameSource(const DFrame& row);

}  // namespace HeadRules
