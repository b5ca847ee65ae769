#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/numbers/BigInt.h"
#include "game/popups/PushData.h"
#include "game/rules/AdornSlot.h"
#include "game/rules/ItemId.h"
#include "game/rules/MatchType.h"
#include "game/rules/PropInfo.h"
#include "game/rules/RuleRecords.h"
#include "game/rules/TaskType.h"

class Node;
struct DAdorn;
struct DAdornOffset;
struct DAniTiming;
struct DAvatar;
struct DFish;
struct DFishHarpoon;
struct DFishSkin;
struct DShop;
struct DSkin;
struct DTalent;
struct TaskData;

/// The game's rules: functions of the design tables and the player's record. Each group below has its own file,
/// MyGlobal<Group>.cpp. None of them saves the record unless it says so.
class MyGlobal {
public:
    // Growth.

    /// Experience by finishing place.
    static constexpr std::array expArray{52, 32, 20, 12, 10, 10, 7, 5, 5, 1};
    /// The fish levels at which the four level rewards open.
    static constexpr std::array barLevelValue{5, 10, 15, 20};
    static constexpr std::array buyTalentNeedGemAry{0, 50, 100, 200, 300, 400, 500};
    /// In the very first match the fish grows by meals: how many each step takes, and the level it gives.
    static constexpr std::array evolutionLimits{3, 4, 5, 6, 7};
    static constexpr std::array evolutionLevels{2, 4, 6, 8, 9};
    static constexpr std::array evolutionRoles{3, 5, 7, 9, 11};
    static inline int evolutionCount = 0;
    static inline int evolutionEatNumber = 0;

    static int getPlayerStarLevel();
    static int getSegmentLevel();
    static int getSegmentLevel(int starLvl);
    /// The step of the road of evolution that the player has reached.
    static int getDStarLevelToStarLvl();
    /// Experience towards the next star, out of 100.
    static int getPlayerSurplusExp();
    static int getEveryGameExp(int rank);
    static bool isHaveKing();
    /// The step that holds a level, from the special fish's row when there is one.
    static AtlasReward getAtlasReward(const DFish* dFish, int fishLevel, const DSkin* dSkin = nullptr);
    /// Leaves `expLimit` at 0.
    static AtlasReward getAtlasRewardForIndex(std::string_view levelExp, std::string_view levelReward, int index);
    /// Raises the fish by six levels at most, and opens the level rewards it reaches.
    static void AddExpToFish(int fishId, int addExp);
    /// Holds a fish at the game's level cap, and tells the callback whether it is there.
    static void checkFishLevel(int fishId, int fishLevel, int fishExp, const std::function<void(bool)>& callBack = {});
    static int getBarIndex(int lvl);
    /// `number` counts from 1; past the end comes the last entry.
    static int getEvolutionLimits(int number);
    static int getEvolutionLevel(int number);
    static int getEvolutionRoles(int number);
    static BigInt getSettlementIncome(int foodNumber, int killNumber);
    /// The battle gold bonus in percent.
    static BigInt getGameGoldAdd();
    static void setPerSecondMaxIncome(const BigInt& curAll);
    static int getGoldBuyFishId(int id);
    static int getBuyTalentNeedGem(int index);
    static std::string getTalentLvlDes(const DTalent& dTalent, int index);
    static std::string getTalentLvlValue(const DTalent& dTalent, int index);
    /// The levels that a talent of this quality is worth.
    static int getAddLevel(int index);
    /// Picks for a player who left a talent draw open.
    static void randomSetTalent();

    // Formations: points on the plane of play, around the origin.

    static constexpr int minRoundNumber = 8;
    static constexpr std::array maxRoundSums{8, 24, 56, 120};

    static std::vector<Vec3> getRoundArrange(int sumNumber, float space);
    static std::vector<Vec3> getTriangleArrange(int sumNumber, float space);
    static std::vector<Vec3> getRectangleArrange(int sumNumber, float space);
    static int getCurrentRound(int index);
    static int getTriangleRow(int sum);
    static int getRectangleRow(int sum);
    static int getCurrentRowIndex(int sqrt, int id, int rowNumber);

    // Tasks.

    /// The record of every task, in id order.
    static std::vector<TaskData*> taskDatas();
    /// Reports something a task may count: an amount or a value reached, as the TaskType has it.
    static void setTaskProgress(int taskType, int progress);
    static void setTaskData(int task, int taskDataId, int pro, int receiveType);
    /// A video that the player was spared still counts as watched.
    static void NoAdButOverTask();
    /// By state: in progress, claimable, claimed.
    static std::vector<TaskData*>& sortToReceive(std::vector<TaskData*>& taskList);
    /// Moves the claimable tasks to the front, the last of them first.
    static std::vector<TaskData*>& sortCanReceive(std::vector<TaskData*>& taskList);
    /// Runs the daily reset now, and saves.
    static void ResetSignData();

    // Rewards.

    /// The pop-up queue, in the order of showing. PushManage fills and serves it.
    static inline std::vector<PushData> CountGameRewards;

    /// Queues the goods and the frame of the novice or the limited gift.
    static void grantShopReward(int shopId);
    static DShop GetRewardData(int shopId);
    /// The limited gift as it is outside a festival.
    static DShop getLimitShopInfo();
    static void GetShopAdornReward(int shopId);
    /// Announces an adornment, at once with `isOpen` and otherwise through the queue.
    static void GetAdornReward(int adornId, bool isOpen, bool isEquip);
    static void grantGiftReward(int shopId);
    /// What `grantShopReward` queues for a gift, and what `grantGiftReward` shows for a regional gift, less the
    /// frame: the windows that offer them show these goods.
    static PropInfo GetShopGoods(int shopId);
    static PropInfo GetGiftGoods(int giftId);
    /// Grants queued entries without their windows. The caller empties the queue.
    static void savePushReward(const std::vector<PushData>& pushDatas);
    /// Reads a reward text. An amount "a,b" is drawn from a to b, or with `propEff` appended as two amounts.
    static PropInfo getPropInfo(std::string_view str, bool propEff = false);
    /// Adds festival items; a negative number spends them.
    static void SetCurrentFestivalNumber(int number);

    // Pass.

    /// The fish of a track in the current season, or 0.
    static int GetPassCheckBuyFish(int shopId);
    /// The fish of a track in a season, or 0 outside seasons 1 to 4 and tracks 1 to 3.
    static int GetSeasonTrackFish(int season, int track);
    /// The text key naming a track in a season (its offer and the track chooser say the same), or "".
    static std::string GetSeasonTrackName(int season, int track);
    /// Opens the premium rewards of one track, or of all three.
    static void GrantShopPassCheckOneReward(int shopId);
    static void GrantShopPassCheckReward();
    static std::vector<int> GetPassCheckFishReward(std::string_view skin);
    /// Applies the cosmetics that an ended season left unclaimed and puts its items in
    /// `GameConfig::passCheckReissueRewards` and `passCheckReissueMores`. True when there are items to show.
    static bool OnPassCheckReissue();
    static void ResetPassCheckLvlAndExp();
    /// Whether the season ends within `num` + 1 days.
    static bool getPassCheckDay(int num);
    static bool getHavePassCheckTips();
    static void OpenPassCheckTips();
    static void OpenSomeOneBuyPassCheck(int index);

    // Lookups. When no row matches they give null or 0.

    static const DAvatar* GetAvatarToHeadId(int headId);
    /// The avatar of a look such as "17_2".
    static int getHeadIdForFishSkinId(const std::string& id);
    static int getDSkinId(int id);
    static int getDFishOffsetId(int id);
    static const DAniTiming* getDAniTiming(int fishId);
    static std::optional<AniTimingInfo> getColliderCenter(int fishId);
    static const DFishSkin* getDFishSkin(int fishId);
    static const DAdorn* GetDAdorn(int type, int adId);
    static int getDAdornSeatId(int id);
    static const DFishHarpoon* GetDFishHarpoon(int index);
    static const DAdornOffset* GetDAdornOffset(int index);
    /// The look that a fish has on, "fish_skin".
    static std::string getFishSkinCardId(int fishid);
    static std::string getFishSkinIconId(int fishid);
    static const std::string& getAniTimingInfo(const DAniTiming& dAniTiming, int lvl);
    /// From "x,y,z:radius:height".
    static AniTimingInfo getAniTimingInfo(std::string_view info);
    static FishAniSpeed getFishAniSpeed(int id);
    static std::optional<FishSkinInfo> getFishSkinInfo(std::string_view str);

    // Lobby.

    static constexpr std::array raffleIds{1, 2, 3, 4, 5, 6, 7, 8};

    static bool IsHaveUnclaimedHead();
    static bool getHaveHornCanGet(bool isMain);
    static std::vector<int> RaffleOutOfOrder();
    /// Lets the pop-up queue run.
    static void BuyBeforeCheckPushOpen();
    /// Ten frames of a counter that rolls every digit once round.
    static std::vector<std::string> countShowIncomeString(std::string_view number, std::string_view order = {});

    // Match.

    /// The school plans by their index, read once a run.
    static inline std::map<int, RandomFishsData> battleFishSchoolDictionaries;
    static inline std::map<int, RandomFishsData> partyFishSchoolDictionaries;

    /// Picks the rivals' fish, and gathers the frames they may wear.
    static void OnPreLoadEnmeys();
    static void SetHornKillInfo(bool isReset, int howLevel = 0);
    /// Where this frame's step takes a node, kept inside the arena.
    static Vec3 GetMoveTarget(const Node& ts, Vec3 fr, float curSpeed);
    static bool isGotoActiveattack(int moveTime, int checkTime);

    // Adornments.

    static void initAdornData();
    static const std::vector<const DAdorn*>& getAdornList(int type);
    static int getAdornDataLength(int type);
    static int getUseAdornId(int type);
    /// Wears a `DAdorn::toDataId`, or nothing for 0, and saves the adornment record.
    static void setUseAdornId(int type, int adornId);
    /// The one in use, then the other unlocked ones, then the locked.
    static std::vector<const DAdorn*> getShowAdornList(int type);
    /// What the player wears, or a bot's draw from its `DBehavior::fishAdorn`; nothing when that names none.
    static std::optional<AdornLoad> GetAdornLoad(bool isPlayer, std::string_view data = {});

    // Services.

    /// Merges since the last interstitial that merging brought on.
    static inline int StatisticsTenCount = 0;
    static inline bool isNetworkChecking = false;

    static bool IsHaveInterAd();
    static void showInterAd();
    /// After each merge.
    static void GetComposePlayInsert(bool isNewFish);
    static void GetNewModelPlayInsert();
    /// The player gets a video's reward without the video.
    static bool getIsHaveNoAds();
    static void OnOpenAdChange();
    /// Starts a check unless one is running. `GameEvents::OnNetworkChange` brings the answer, once a check: false when
    /// the check fails or has not answered within `networkCheckTimeout` of real time. An answer after that, or a
    /// second one, is ignored.
    static void CheckNetwork();
    static void IsNetworkSuccess();
    static void CheckNetWorkCallBack(bool isSuccess);
    /// The probes give up after 3 seconds; this leaves the check time to gather their answers.
    static constexpr float networkCheckTimeout = 4;
    /// Tells the player why a cloud save failed.
    static void sendGameToCloundType(int code);
    static void initGameCenter();
    /// Whether the screen is a tablet's.
    static bool getFlatAdaptation();
    /// 0 until the first loading has finished.
    static int FirstGame();
    static void setFirstGame(int value);

    // Music.

    /// The next track for a MusicSeat.
    static std::string GetBgMusic(int seatId);
    static void OpenOrCloseBGM(bool isOPen);
    static void StopStripAudioSource();

private:
    /// The track played last.
    static inline int _soundMainCount = 2;
    static inline int _soundBattleCount = 2;
    /// Counts the network answers, so that a check's answer knows whether it is still awaited.
    static inline int networkCheckRound_ = 0;
};
