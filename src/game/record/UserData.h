#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/numbers/BigInt.h"
#include "game/record/UDData.h"

/// The player's data, and the only way to it. Plain properties are listed in UDDataFields.inc; the rest is here, with
/// one source file a subject.
///
/// Nothing is stored until `Save`, unless said. Setters check no ranges, and notify after storing. Entries and lists
/// that are handed out are the stored ones; an entry stays valid for the whole run, though after a cloud restore it
/// belongs to a record no longer in use. Using the record before `Init` is a Fault.
class UserData {
public:
    using UDData = ::UDData;
    /// Numbers and flags are read by value, everything else in place.
    template <class T>
    using Read = std::conditional_t<std::is_scalar_v<T>, T, T&>;

    static UserData& Manage();

    // Loading and saving: UserData.cpp.

    static constexpr const char* PlayerPrefKey = "UserData";
    static constexpr const char* PlayerBackupsKey = "BackupsData";
    static std::string SecretKey();
    static std::string BackupsKey();
    /// Set once the stored settings have been wiped on purpose, so that no save brings the player back.
    static inline bool isClear = false;

    /// Loads a cloud text or, given none, the stored record, else its backup, else a new player. All is done, the
    /// completion included, when it returns. A cloud text that does not decode changes nothing and does not complete.
    void Init(const std::string& dataSource = {}, const std::function<void()>& onInitComplete = {});
    /// Whether `Init` would accept this cloud text.
    static bool canDecode(const std::string& dataSource);
    bool isLoaded() const { return udData_ != nullptr; }
    /// Stores the record and its backup. Does nothing before the load.
    void Save();
    /// Stamps the leave time and answers the stored text, which is also the cloud's; nothing before the load.
    std::optional<std::string> GetSaveGameData();
    /// The record as it stands, on one line.
    std::string toJson() const;

    /// Works out `IsLeaveOneDay` for a player who left at this time.
    void setLastOffLineTime(DateTime leaveTime);
    void ResetLastOffLineTime();
    /// Unix seconds of the last save; 0 for never.
    std::int64_t lastOffLineTime() const { return data().lastOffLineTime; }
    /// A new day began between the last save and the load, or the daily reset last ran on an earlier day. Every save
    /// clears it.
    bool IsLeaveOneDay() const { return isLeaveOneDay_; }
    void setIsLeaveOneDay(bool value) { isLeaveOneDay_ = value; }
    /// The seconds of offline income that had run up at the load.
    std::int64_t OfflineRevenueTime() const { return offlineRevenueTime_; }
    void setOfflineRevenueTime(std::int64_t seconds) { offlineRevenueTime_ = seconds; }
    /// The offline income was collected in this run.
    bool ReceiveOffLine() const { return receiveOffLine_; }
    void setReceiveOffLine(bool value);
    /// Notes today's local date as that of the last daily reset, to be stored with the next save.
    static void noteDailyReset();
    int SaveGameState() const { return saveGameState_; }
    void setSaveGameState(int value) { saveGameState_ = value; }

    // A new player and the steps of a load: UserDataSetup.cpp.

    /// What a first start begins with, before the steps of the load. Needs the fish table.
    static std::unique_ptr<UDData> newRecord();
    /// Gives a developer a far advanced player.
    void setAllData();

    // Properties: UserDataProperties.cpp.

#define FIELD(type, name, initial)
#define PROPERTY(type, name, initial, getter, setter) \
    Read<type> getter() const {                       \
        return data().name;                           \
    }                                                 \
    void setter(const type& value) {                  \
        data().name = value;                          \
    }
#include "game/record/UDDataFields.inc"

    Event<const BigInt&> OnMoneyChange;
    Event<int> OnDiamondsChange;
    Event<int> OnAdShopNumChange;
    Event<bool> OnReceiveOffLine;
    Event<int> OnPartyMoneyChange;

    BigInt money() const {
        return money_;
    }
    void setMoney(BigInt value);
    /// `method` says at the call where the amount comes from or goes. Callers check that there is enough.
    void addCoin(const BigInt& bigInt, std::string_view method = {});
    void consumeCoin(const BigInt& bigInt, std::string_view method = {});
    int diamonds() const {
        return data().diamonds;
    }
    void setDiamonds(int value);
    void addDiamonds(int value, std::string_view method = {});
    /// Also counts towards the spending tasks.
    void consumeDiamonds(int value, std::string_view method = {});
    BigInt perSecondMaxIncome() const {
        return perSecondMaxIncome_;
    }
    void setPerSecondMaxIncome(const BigInt& value);
    BigInt goldYieldAddition() const {
        return goldYieldAddition_;
    }
    void setGoldYieldAddition(const BigInt& value);
    BigInt getLuckTimeIncome() const;
    void setLuckTimeIncome(const std::string& income) {
        data().luckTimeRewardIncome = income;
    }
    int partyMoney() const {
        return data().partyMoney;
    }
    void setPartyMoney(int value);
    int ADShopNum() const {
        return data().adShopNum;
    }
    void setADShopNum(int value);

    int segmentExp() const {
        return data().segmentExp;
    }
    void setSegmentExp(int value);
    void UpdateSegmentData();
    /// Both are -1 before the load.
    int StarLevel() const {
        return starLevel_;
    }
    int SegmentLevel() const {
        return segmentLevel_;
    }
    int currentRoleId() const {
        return data().currentRoleId;
    }
    void setCurrentRoleId(int fishId);
    int curremtMaxRoleId() const {
        return data().curremtMaxRoleId;
    }
    void setCurremtMaxRoleId(int fishId);
    /// Matches started or finished: of survival for game type 1, else of battle and party together.
    int getStageNumber(bool isStart, int type) const {
        return stageCounter(isStart, type);
    }
    void setStageNumber(int type, bool isStart, int number) {
        stageCounter(isStart, type) = number;
    }

    int mainSpeedUpIncomeTimer() const {
        return data().mainSpeedUpIncomeTimer;
    }
    /// 0 or less ends the speed-up.
    void setMainSpeedUpIncomeTimer(int seconds);
    bool isOpenTalentLeadBattle(int talentId) const;
    std::vector<int>& OverGuide() const {
        return data().overGuide;
    }

    int curHeadInfoIcon() const {
        return data().curHeadInfoIcon;
    }
    void setCurHeadInfoIcon(int avatarId);
    int curHeadFrameIcon() const {
        return data().curHeadFrameIcon;
    }
    void setCurHeadFrameIcon(int frameId);
    bool headRedTips() const {
        return data().headRedTips;
    }
    void setHeadRedTips(bool value);

    /// Setting one of the four gift flags saves at once.
    bool haveNoviceGift() const {
        return data().haveNoviceGift;
    }
    void setHaveNoviceGift(bool value) {
        setAndSave(data().haveNoviceGift, value);
    }
    bool haveLimitGift() const {
        return data().haveLimitGift;
    }
    void setHaveLimitGift(bool value) {
        setAndSave(data().haveLimitGift, value);
    }
    bool haveAdornOneGift() const {
        return data().haveAdornOneGift;
    }
    void setHaveAdornOneGift(bool value) {
        setAndSave(data().haveAdornOneGift, value);
    }
    bool haveAdornTwoGift() const {
        return data().haveAdornTwoGift;
    }
    void setHaveAdornTwoGift(bool value) {
        setAndSave(data().haveAdornTwoGift, value);
    }
    bool isBuyVip() const {
        return data().isBuyVip;
    }
    void setIsBuyVip(bool value);
    bool isBuySvip() const {
        return data().isBuySvip;
    }
    void setIsBuySvip(bool value);
    int cumulativeAtLineGift() const {
        return data().cumulativeAtLineGift;
    }
    void setCumulativeAtLineGift(int value);
    const std::string& offerTakenCounts() const {
        return data().offerTakenCounts;
    }
    int getOfferTakenCount(int id) const;
    void addOfferTakenCount(int id);

    // What the player has unlocked.

    bool alreadyTask() const {
        return curremtMaxRoleId() > 2;
    }
    bool alreadySign() const {
        return curremtMaxRoleId() > 3;
    }
    bool alreadyTalent() const {
        return curremtMaxRoleId() > 4;
    }
    bool alreadyRanking() const {
        return curremtMaxRoleId() > 7;
    }
    bool alreadyTurntable() const {
        return curremtMaxRoleId() > 9;
    }
    bool alreadyBoulder() const {
        return segmentLevel_ > 2;
    }
    bool alreadyCarnival() const {
        return starLevel_ > 1;
    }
    bool alreadyClock() const {
        return starLevel_ > 3;
    }
    bool alreadyLive() const {
        return starLevel_ > 5;
    }
    bool alreadyNewMap() const {
        return starLevel_ > 7;
    }
    bool alreadyGemFish() const {
        return starLevel_ > 9;
    }
    bool alreadyParty() const {
        return starLevel_ > 14;
    }
    bool alreadyMagnet() const {
        return starLevel_ > 24;
    }
    bool alreadyStar() const {
        return starLevel_ >= 30;
    }
    bool alreadySpeedUp() const {
        return starLevel_ >= 40;
    }
    bool alreadyLevelNoInter() const {
        return starLevel_ >= 300;
    }

    // Fish and the board: UserDataRoster.cpp. A fish without an entry reads as a new one and ignores writes.

    /// A fish that is on the roster already becomes owned, whatever `isUnlock` says.
    void addFishData(const std::string& key, int fishId, bool isUnlock);
    /// The same for a fish that has no price.
    void addFishSpecialData(const std::string& key, int fishId, bool isUnlock);
    /// The roster's key of a fish.
    static std::string fishKey(int fishId);
    bool getFishIsUnlocking(int fishId) const;
    int getFishLevel(int fishId) const;
    void setFishLevel(int fishId, int level);
    int getFishExp(int fishId) const;
    void setFishExp(int fishId, int lvl, int exp);
    int getOnFishShopNumber(int fishId) const;
    /// Counts one more purchase.
    void setOnFishShopNumber(int fishId);
    /// Whether some owned fish has no experience yet.
    bool getNotUsedFish() const;
    /// A UDFish::RewardState; `index` counts from 0.
    int getFishRewardIsGet(int fishId, int index) const;
    bool getFishRewardHaveNoGet(int fishId) const;
    /// `type` is a UDFish::RewardState as text.
    void setFishRewardIsGet(int fishId, int index, const std::string& type);
    /// Both put a missing fish on the roster, not owned, at its first price.
    BigInt getFishBuyCost(int fishId);
    /// Raises the price after a purchase.
    void setFishBuyCost(int fishId);

    int getUseSkinIdForFishId(int fishId);
    /// Grants the skin and puts it on. With `onlySkin` that works for a fish not on the roster yet.
    void setUseSkinIdToFish(int fishId, int index, bool onlySkin = false);
    bool curFishIsHaveSomeSkin(int fishId, int index) const;
    int getFishHaveSkinNumber(int fishId) const;
    void setPassCheckEffect(int fishId, int effId);
    const std::vector<int>& getPassCheckEffect(int fishId) const;

    /// Slots count from 1; fish 0 empties one.
    void setFishNestUseFish(int id, int fishId, int timer);
    UDNest& getFishNestUseFish(int id) const;

    // Talents, avatars, frames, harpoons and the road: UserDataCollections.cpp. Reading a missing entry makes it.

    UDTalent& getTalentData(int id);
    /// Sets the value and adds `lvlValue` levels.
    void setTalentData(int id, float value, int lvlValue);
    EntryList<UDOpenTalent>& getOpenTalentType() const {
        return data().uDOpenTalents;
    }
    void setOpenTalentType(int index, int talentId, int quality);
    UDHeadInfo& GetUdHeadInfo(int headId);
    void SetUdHeadInfo(int headId, bool have, int bar);
    UDHeadFrame& GetUdHeadFrame(int headId);
    void SetUdHeadFrame(int headId, bool have, int bar, bool isOpen);
    /// A harpoon of type 0 is owned from the start.
    UDHorn& getUDHornForId(int hornId, int hornType);
    void setUDHorn(int hornId, bool have, int bar, int number);
    bool roadOfEvolutionIsFinish(int key) const;
    void setRoadOfEvolution(int key, bool isFinish);
    /// Whether a step is reached and not claimed.
    bool roadOfEvolutionIsHave() const;

    // The daily reset and tasks: UserDataTasks.cpp. `isDaily` is a TaskData::Category.

    /// On a new day, refills the daily allowances and draws the daily and festival tasks.
    void refresh();
    void resetDailyTask();
    void resetLimitTask();
    void resetFestivalTask();
    void setTaskData(int isDaily, int taskId, int taskProgress, int receiveType);
    TaskData& getTaskData(int isDaily, int taskId);
    /// Every task of the table, drawn or not.
    std::vector<TaskData*> getTaskData();
    std::vector<TaskData*> getDailyDatas();
    std::vector<TaskData*> getAchievementDatas();
    std::vector<TaskData*> getLimitTimeDatas();
    std::vector<TaskData*> getFestivalDatas();
    /// Whether a daily, limited-time or achievement task can be claimed.
    bool AnyTaskComplete();
    bool AnyFestivalTaskComplete();

    // The battle pass: UserDataPass.cpp. An id below 1 means the current pass; `index` is a level less one.

    /// Starts the first season, or the next when this one is over.
    void InitPassCheck();
    /// Moves the season's end on by one season.
    void RefreshPassCheckOverTime();
    bool IsPassCheckExpire() const;
    bool getIsShowPassCheck() const;
    /// Seconds.
    int getPassCheckSurplusTime() const;
    /// Puts what was reached but not claimed on the reissue list and starts three new passes.
    void RefreshPassCheck();
    void ResetPassCheck();
    void SetNewPassCheck(int index);
    /// Empty also once the list has been handed out and is stored as null.
    const std::vector<std::string>& getPassCheckReissue() const {
        static const std::vector<std::string> none;
        return data().passCheckReissue ? *data().passCheckReissue : none;
    }
    void resetPassCheckReissue() {
        data().passCheckReissue.reset();
    }
    int getLevelForPasscheck(int id = 0);
    void setLevelToPasscheck(int lvl);
    int getExpForPasscheck();
    void setExpToPasscheck(int exp);
    void setIsUnlcokPayContent(bool isUnlock, int id = 0);
    void setIsPayOneKey(bool isUnlock, int id = 0);
    /// These two answer for the current pass, whatever the id.
    bool getIsUnlcokPayContent(int id = 0) const;
    bool getIsPayOneKey(int id = 0) const;
    bool getIsOverForPasscheck(int index, bool isFree, int pcId = 0) const;
    void setIsOverToPasscheck(int index, bool isFree, int pcId = 0);
    /// Whether a reached reward is unclaimed: a free one of any pass with `isAll`, else either kind of pass `key`.
    bool isHavePassCheck(int key, bool isAll) const;
    /// The passes whose premium track is not held.
    std::vector<int> getSurplusPassCheck() const;
    bool isHavePaaCheckUnlock() const;

    // The weekly ladder: UserDataLadder.cpp.

    /// Draws the rivals in a new week, and lets them climb on a new day.
    void UpdateRank();
    /// Clears the week's survival record in a new week.
    void UpdateLiveRecord();
    std::vector<RankData>& RankList() const {
        return data().rankList;
    }
    int GameGroup() const {
        return data().gameGroup;
    }

    // The festival: UserDataFestival.cpp.

    void initFestival();
    bool getIsShowFestival() const;
    /// Seconds.
    int getFestivalSurplusTime() const;
    bool isBuyFestivalGift() const {
        return data().uDFestival.isBuyFestivalGift;
    }
    void setBuyFestivalGift(bool isBuy) {
        data().uDFestival.isBuyFestivalGift = isBuy;
    }
    int getBuyNumberForFestival(int index) const;
    /// An offer the festival does not have is ignored.
    void setBuyNumberToFestival(int index, int number);
    int getCurrentFestivalNumber() const {
        return data().uDFestival.festivalPropNumber;
    }
    void setCurrentFestivalNumber(int number) {
        data().uDFestival.festivalPropNumber = number;
    }

private:
    /// The stored setting with the local date of the last daily reset.
    static constexpr const char* LastDailyResetKey = "LastDailyReset";

    UserData();
    ~UserData();

    UDData& data() const {
        if (!udData_) failNotLoaded();
        return *udData_;
    }
    [[noreturn]] static void failNotLoaded();
    static int secondsUntil(std::int64_t unixSeconds);

    std::unique_ptr<UDData> readBackupOrStartOver();
    bool missedDailyReset() const;

    static void DefaultInitData(UDData& record);
    static void setDefaultData(UDData& record);
    static void initCountry(UDData& record);
    /// A roster entry at the fish's base price.
    static UDFish newFish(const std::string& key, int fishId, bool isUnlock);
    void InitData();
    void fillBoard();
    void initRoadOfEvolution();
    void initFishHead();
    void initHeadFrame();
    void initCurrency();

    int& stageCounter(bool isStart, int type) const;
    void setAndSave(bool& flag, bool value);

    UDFish* findFish(int fishId) const;
    UDFish* touchFish(int fishId);

    void refillDailyAllowances();
    void clearTasks(int category, int firstId, int lastId);
    std::vector<int> drawTimedTasks(int category, int firstId, int lastId);
    std::vector<TaskData*> tasksOf(int category, const std::vector<int>& ids);

    int passId(int id) const;
    UDPassCheck& passToRead(int id);
    UDPassCheck* passToChange(int id);

    void drawLadder();
    void driftLadder(int days);

    std::unique_ptr<UDData> udData_;
    /// Records replaced by a later load, kept because windows may still hold their entries.
    std::vector<std::unique_ptr<UDData>> replaced_;
    bool restoredFromBackup_ = false;

    BigInt money_;
    BigInt perSecondMaxIncome_;
    BigInt goldYieldAddition_;
    int starLevel_ = -1;
    int segmentLevel_ = -1;
    bool isLeaveOneDay_ = false;
    std::int64_t offlineRevenueTime_ = 0;
    bool receiveOffLine_ = false;
    int saveGameState_ = 0;
};
