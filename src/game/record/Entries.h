#pragma once

#include <string>
#include <vector>

#include "game/record/StoredFields.h"

// The small records that the player's record is made of. The initial values are those of a newly made entry.

/// One fish of the roster.
struct UDFish {
    /// The state of each of the four level rewards.
    enum RewardState { NotReached = -1, Claimable = 0, Claimed = 1 };
    static constexpr int levelRewards = 4;
    static constexpr int defaultSkin = 1;

    std::string key;
    int fishId = 0;
    /// The next price on the board, as a BigInt text.
    std::string buyNumber;
    /// Whether the player owns it.
    bool isUnlocking = false;
    int fishLevel = 1;
    int fishExp = 0;
    std::string getRewardUnlock = "-1#-1#-1#-1";
    int onFishShopBuyNumber = 0;
    int currentUseSkin = defaultSkin;
    std::vector<int> havePassEffects;
    std::vector<int> currentHaveSkins{defaultSkin};

    std::string lookupKey() const { return key; }
    STORED_FIELDS(key, fishId, buyNumber, isUnlocking, fishLevel, fishExp, getRewardUnlock, onFishShopBuyNumber,
                  currentUseSkin, havePassEffects, currentHaveSkins)
};

/// One slot of the merge board.
struct UDNest {
    static constexpr int slots = 12;
    static std::vector<UDNest> emptyBoard();

    std::string key;
    int nestId = 0;
    /// 0 while the slot is empty.
    int useFishId = 0;
    /// The income timer.
    int countTime = 0;

    STORED_FIELDS(key, nestId, useFishId, countTime)
};

struct UDTalent {
    int talentId = 0;
    int talentType = 0;
    float talentValue = 0;
    int talentLevel = 0;
    /// The levels the last upgrade added.
    int talentAddValue = 0;

    int lookupKey() const { return talentId; }
    STORED_FIELDS(talentId, talentType, talentValue, talentLevel, talentAddValue)
};

/// A talent on offer in one slot of a draw.
struct UDOpenTalent {
    int key = 0;
    int talentId = 0;
    int quality = 0;

    int lookupKey() const { return key; }
    STORED_FIELDS(key, talentId, quality)
};

struct TaskData {
    /// Numbered like the task table's `type`.
    enum Category { Daily = 1, Achievement, LimitTime, Festival };
    enum State { InProgress = 1, Claimable, Claimed };

    std::string key;
    int taskDataId = 0;
    int taskProgress = 0;
    int receiveType = InProgress;

    std::string lookupKey() const { return key; }
    STORED_FIELDS(key, taskDataId, taskProgress, receiveType)
};

/// An avatar.
struct UDHeadInfo {
    int toDataId = 0;
    bool isHave = false;
    int unlockBar = 0;

    int lookupKey() const { return toDataId; }
    STORED_FIELDS(toDataId, isHave, unlockBar)
};

/// An avatar frame.
struct UDHeadFrame {
    int toDataId = 0;
    bool isHave = false;
    int unlockBar = 0;
    bool isOpenReward = false;

    int lookupKey() const { return toDataId; }
    STORED_FIELDS(toDataId, isHave, unlockBar, isOpenReward)
};

/// A harpoon.
struct UDHorn {
    int hornId = 0;
    bool isHave = false;
    int unlockBar = 0;
    int unlockNumber = 0;

    int lookupKey() const { return hornId; }
    STORED_FIELDS(hornId, isHave, unlockBar, unlockNumber)
};

/// A row of the weekly ladder.
struct RankData {
    /// A row of DCountryName; below 1 for the player.
    int playerId = 0;
    /// The star level.
    int grade = 0;
    /// Hundredths of a second; 0 for none.
    int survivalTime = 0;

    STORED_FIELDS(playerId, grade, survivalTime)
};

/// A step on the road of evolution.
struct UDStarLevel {
    int starLevelId = 0;
    bool isReceive = false;

    int lookupKey() const { return starLevelId; }
    STORED_FIELDS(starLevelId, isReceive)
};

/// A row of the party league.
struct UDPartyRank {
    /// A row of DCountryName; below 1 for the player.
    int playerId = 0;
    int partyScore = 0;

    STORED_FIELDS(playerId, partyScore)
};

/// The league reward waiting to be claimed; there is none while `ticketType` is 0.
struct UDPartyReward {
    int ticketType = 0;
    int ticketReward = 0;
    int moneyReward = 0;
    int gemReward = 0;

    STORED_FIELDS(ticketType, ticketReward, moneyReward, gemReward)
};

/// Today's sign-in.
struct UDSignInfo {
    int todaySignDay = 1;
    bool todayDefaultSign = false;
    bool todayDoubleSign = false;

    STORED_FIELDS(todaySignDay, todayDefaultSign, todayDoubleSign)
};

/// One of a season's passes. In its lists, entry i belongs to level i + 1.
struct UDPassCheck {
    static constexpr int levels = 50;

    int passCheckIndex = 0;
    int passCheckLevel = 1;
    int passCheckExperience = 0;
    /// The premium track is held.
    bool isUnlcokPayContent = false;
    /// Claim-all is held.
    bool isPayOneKey = false;
    std::vector<bool> freeReceivePassCheck;
    std::vector<bool> payReceivePassCheck;
    /// Rewards reached but not claimed, to be handed out when the season ends; "0" for none.
    std::vector<std::string> freeNotReceiveds;
    std::vector<std::string> payNotReceiveds;

    int lookupKey() const { return passCheckIndex; }
    STORED_FIELDS(passCheckIndex, passCheckLevel, passCheckExperience, isUnlcokPayContent, isPayOneKey,
                  freeReceivePassCheck, payReceivePassCheck, freeNotReceiveds, payNotReceiveds)
};

struct UDFestival {
    std::string festivalName;
    /// Festival items held.
    int festivalPropNumber = 0;
    /// A CountText of the festival's offers.
    std::string festivalBuyNumbers = "1:0;2:0;3:0;4:0;5:0;6:0;7:0";
    bool isBuyFestivalGift = false;

    STORED_FIELDS(festivalName, festivalPropNumber, festivalBuyNumbers, isBuyFestivalGift)
};
