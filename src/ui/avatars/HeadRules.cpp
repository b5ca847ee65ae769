/*
 * Answers the avatar window's questions from the table rows and the player's record: list order,
 * red points, the offer for a selection and where its source lies. Ownership is checked first for
 * offers, then the row's kind decides which condition applies. The same columns mean different
 * things by kind: avatarConsume can be a fish, a star step, a pass track, a points total or a
 * diamond price. Writing the results of a choice is left to UIHeadInformation.
 */
#include "ui/avatars/HeadRules.h"

#include "framework/data/DataManage.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DFrame.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/avatars/Destinations.h"

namespace HeadRules {

namespace {

/// A pass frame's red point waits for this level on its track; the tab looks at the free reward of that level.
constexpr int passFrameLevel = 15;
// Tracks are numbered from 1, so the tab check runs over 1, 2 and 3.
constexpr int passTracks = 3;
// Compared with the second number of a pass avatar's getMoreConsume; other values ask for the free
// reward.
constexpr int premiumTrack = 1;

// The value 0 at index 0 means the reward waits to be taken. UIHeadInformation::onGet writes to
// that same index when the avatar is claimed.
bool fishRewardClaimable(int fishId) {
    return UserData::Manage().getFishRewardIsGet(fishId, 0) == 0;
}

// For step 38, star level 37 gives false; from level 38 on it is true until the step is recorded
// as finished.
bool roadStepClaimable(int step) {
    return MyGlobal::getPlayerStarLevel() >= step && !UserData::Manage().roadOfEvolutionIsFinish(step);
}

// Splits the entries into two lists in one pass and joins them, which keeps table order within
// each. Rows A, B, C, D with B and D owned come out as B, D, A, C. The pointers lead into the
// record, so lookup must return a reference to a lasting entry.
template <class Entry, class Row, class Lookup>
std::vector<Entry*> ownedFirst(Lookup lookup) {
    std::vector<Entry*> owned;
    std::vector<Entry*> others;
    for (const Row& row : DataManage::rows<Row>()) {
        Entry& entry = lookup(row);
        (entry.isHave ? owned : others).push_back(&entry);
    }
    owned.insert(owned.end(), others.begin(), others.end());
    return owned;
}

// An owned entry needs no hint on how to win it.
Choice owned(bool inUse) {
    return {inUse ? Offer::InUse : Offer::Choose, false};
}

}  // namespace

std::vector<UDHeadInfo*> sortedAvatars() {
    // The written return type matters: without it the lambda would return a copy, which ownedFirst
    // could not bind to its reference.
    return ownedFirst<UDHeadInfo, DAvatar>(
        [](const DAvatar& row) -> UDHeadInfo& { return UserData::Manage().GetUdHeadInfo(row.avatarId); });
}

std::vector<UDHeadFrame*> sortedFrames() {
    return ownedFirst<UDHeadFrame, DFrame>(
        [](const DFrame& row) -> UDHeadFrame& { return UserData::Manage().GetUdHeadFrame(row.frameId); });
}

bool avatarRedPoint(const DAvatar& row) {
    if (row.getType != passAvatar) return fishRewardClaimable(row.avatarId);
    // The three numbers are track, reward side and level. A row with another count gets no red
    // point, which also guards the indexing below.
    const std::vector<int> pass = row.getMoreConsume();
    if (pass.size() != 3) return false;
    UserData& user = UserData::Manage();
    const int track = pass[0];
    const int level = pass[2];
    // Rewards are indexed from 0. For {2, 1, 10} the point needs level 10 on track 2, the current
    // season, and reward 9 not yet collected; the 1 makes the second argument false, the premium
    // side.
    return user.getLevelForPasscheck(track) >= level && row.howPassCheck == user.curPassCheckSeason() &&
           !user.getIsOverForPasscheck(level - 1, pass[1] != premiumTrack, track);
}

bool frameRedPoint(const DFrame& row, const UDHeadFrame& frame) {
    if (frame.isHave) return false;
    switch (row.getType) {
        case passFrame:
            // Here avatarConsume is the pass track, and 0 means the row has none.
            return row.avatarConsume != 0 &&
                   UserData::Manage().getLevelForPasscheck(row.avatarConsume) >= passFrameLevel;
        case roadFrame: return roadStepClaimable(row.avatarConsume);
        // Here avatarConsume is the points total the player must have reached.
        case festivalPointsFrame: return UserData::Manage().getCurrentFestivalNumber() >= row.avatarConsume;
        default: return false;
    }
}

bool avatarTabRedPoint() {
    for (const DAvatar& row : DataManage::rows<DAvatar>()) {
        if (fishRewardClaimable(row.avatarId)) return true;
    }
    return false;
}

// Works from fixed numbers, not from the frame rows: road step 38 and level 15 of each pass track.
bool frameTabRedPoint() {
    if (roadStepClaimable(roadFrameStep)) return true;
    UserData& user = UserData::Manage();
    for (int track = 1; track <= passTracks; ++track) {
        // Level 15 is reward index 14, and true asks for the free side.
        if (user.getLevelForPasscheck(track) >= passFrameLevel &&
            !user.getIsOverForPasscheck(passFrameLevel - 1, true, track)) {
            return true;
        }
    }
    return false;
}

std::optional<Choice> avatarChoice(const DAvatar& row, const UDHeadInfo& avatar) {
    UserData& user = UserData::Manage();
    if (avatar.isHave) return owned(user.curHeadInfoIcon() == avatar.toDataId);
    const Choice source{Offer::GoToSource, true};
    const Choice locked{Offer::Locked, false};
    switch (row.getType) {
        // For pass and skin avatars avatarConsume names the fish that must be unlocked; a pass
        // avatar also needs its season to be the current one.
        case passAvatar:
            return user.getFishIsUnlocking(row.avatarConsume) && row.howPassCheck == user.curPassCheckSeason() ? source
                                                                                                               : locked;
        case skinAvatar: return user.getFishIsUnlocking(row.avatarConsume) ? source : locked;
        case fishAvatar:
            // The order matters: a locked fish hides its reward, and only an unlocked one with the
            // reward still waiting offers Get. After that the way to the source remains.
            if (!user.getFishIsUnlocking(avatar.toDataId)) return locked;
            if (user.getFishRewardIsGet(row.avatarId, 0) == 0) return Choice{Offer::Get, false};
            return source;
        default: return std::nullopt;
    }
}

Choice frameChoice(const DFrame& row, const UDHeadFrame& frame) {
    UserData& user = UserData::Manage();
    if (frame.isHave) return owned(user.curHeadFrameIcon() == frame.toDataId);
    // The kinds below only replace this default, so a kind without a case leads to its source.
    Offer offer = Offer::GoToSource;
    switch (row.getType) {
        case diamondFrame: offer = Offer::Buy; break;
        case hiddenFrame: offer = Offer::None; break;
        case roadFrame:
            // With avatarConsume 38, star level 38 and the step still open give Get; a lower level
            // or a finished step keeps GoToSource.
            if (MyGlobal::getPlayerStarLevel() >= row.avatarConsume && !user.roadOfEvolutionIsFinish(row.avatarConsume))
                offer = Offer::Get;
            break;
        case passFrame:
            if (row.howPassCheck != user.curPassCheckSeason()) offer = Offer::None;
            break;
        case festivalPointsFrame:
            // Both a positive limit and a running festival are needed. With avatarConsume 100, 99
            // points lead to the source and 100 offer Get.
            if (row.festivalLimit > 0 && GameConfig::IsHaveFestival) {
                offer = user.getCurrentFestivalNumber() < row.avatarConsume ? Offer::GoToSource : Offer::Get;
            } else {
                offer = Offer::None;
            }
            break;
        case festivalShopFrame:
            if (row.festivalLimit <= 0) offer = Offer::None;
            break;
        default: break;
    }
    // Every unowned frame shows its hint, even when the offer is None.
    return {offer, true};
}

Source avatarSource(const DAvatar& row) {
    // Only isTurn 1 leads anywhere; other values give Nothing, and the window then just closes.
    if (row.isTurn != 1) return {};
    switch (row.getType) {
        // While the pass is not open to the player, its avatar leads nowhere.
        case passAvatar: return Destinations::passUnlocked() ? Source{Source::Kind::Pass, 0} : Source{};
        case skinAvatar: return {Source::Kind::FishSkin, row.avatarConsume};
        // For the remaining kinds the avatar id itself serves as the fish id.
        default: return {Source::Kind::FishSkin, row.avatarId};
    }
}

Source frameSource(const DFrame& row) {
    // In frame rows isTurn picks the destination itself. For shop entries the value is the panel,
    // so isTurn 7 ends in Destinations::shop(10).
    switch (row.isTurn) {
        case 2: return {Source::Kind::Road, 0};
        case 4: return {Source::Kind::Shop, 0};
        case 5: return {Source::Kind::Shop, 1};
        case 6: return Destinations::passUnlocked() ? Source{Source::Kind::Pass, 0} : Source{};
        case 7: return {Source::Kind::Shop, 10};
        case 9: return {Source::Kind::Shop, 3};
        default: return {};
    }
}

}  // namespace HeadRules
