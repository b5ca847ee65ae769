#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/numbers/BigInt.h"
#include "game/rules/MatchType.h"
#include "game/rules/PropInfo.h"

class AudioSource;
class Node;
struct DAdorn;
struct DCountryName;

/// The game's fixed settings, and the state that its parts share during a run. Nothing here is saved.
class GameConfig {
public:
    static constexpr int rivalCount = 9;

    // The set-up of the next match.
    static inline int gameType = MatchType::Battle;
    static inline int thisGameMapId = MapId::Ocean;
    /// The carnival, in which the player is the boss.
    static inline bool isBossMode = false;
    static inline bool isPartyBossModel = false;
    static inline bool isPartyStarModel = false;
    static inline bool isPartyHarpoonsModel = false;
    static inline int partyLevelUp = 0;
    static inline int partySpeedUp = 0;
    static inline int partyMagnetUp = 0;
    /// The rivals' names: empty until the loading screen first draws them, null entries once a match has used them.
    static inline std::vector<const DCountryName*> dCountryNames;
    /// The rivals' fish.
    static inline std::array<int, rivalCount> matchingRoleIds{};
    /// Rivals wear only frames that the player owns.
    static inline std::vector<int> UnlockedHeadFrames;
    static inline int aiHardBar = 0;
    static inline int aiHardIndex = 0;
    static inline int easyAiBar = 0;
    static inline bool isCanEvolutionLoad = false;
    /// Whether the next battle on each map shows its stones.
    static inline bool isOceanStone = true;
    static inline bool isVolcanoStone = false;

    // The match under way.
    /// False during the countdown and under the revive, overtime and result windows.
    static inline bool GameOngoing = false;
    static inline bool OnGameOver = false;
    /// A settlement was claimed, and the lobby has yet to fly its coins.
    static inline bool battleIsOver = false;
    static inline int battleThisGameTime = 0;
    static inline float liveThisGameTime = 0;
    static inline int liveThisGameGetGem = 0;
    static inline int battleGetDiamond = 0;
    static inline int thisGameEatFoodNumber = 0;
    static inline int thisGameAllAtkValue = 0;
    static inline int thisGameAddLifeValue = 0;
    static inline int thisGameKillEnemyNumber = 0;
    static inline int thisGameKillPropNumber = 0;
    static inline int thisGameFestival = 0;
    static inline bool isFirstBlood = false;
    static inline int gameOverRank = 1;
    static inline int playerReviveNumber = 1;
    static inline int partyReviveNumber = 0;
    /// Seconds added by overtime and clocks.
    static inline int recoveryTime = 0;
    static inline std::vector<Vec3> thisGameEnemyCreatePoints;
    /// The avatar widgets of the player and of the rivals.
    static inline Handle<Node> curThisGamePlayer;
    static inline std::vector<Handle<Node>> curThisGameAis;
    /// Harpoon bosses killed, by their level.
    static inline int hornKillOneLvlNumber = 0;
    static inline int hornKillTwoLvlNumber = 0;
    static inline int hornKillThreeLvlNumber = 0;
    static inline float EnergyTotalTimeValue = 0;
    static inline bool isSprintTouch = false;
    /// The sound of the sprint while it plays.
    static inline Handle<AudioSource> StripAudioSource;
    /// Seconds left of the player's buffs, and their caps.
    static inline int playerInvincibleTime = 0;
    static inline int playerAccelerateTime = 0;
    static inline int playerMagnetTime = 0;
    static inline int playerInvincibleTimeMaxTime = 8;
    static inline int playerAccelerateMaxTime = 8;
    static inline int playerMagnetMaxTime = 8;
    static inline float cameraHight = 20;
    static inline float cameraHightAdd = 0;
    static inline int liveSeaurchinHurt = 0;

    // The arena. Each map sets its own bounds.
    static inline float boundaryLimitMinX = -75;
    static inline float boundaryLimitMaxX = 75;
    static inline float boundaryLimitMinZ = -21;
    static inline float boundaryLimitMaxZ = 130;
    static constexpr float disNearWall = 2;
    static constexpr Vec3 DirUpLeft{-0.5f, 0, 0.9f};
    static constexpr Vec3 DirUpRight{0.5f, 0, 0.9f};
    static constexpr Vec3 DirDownLeft{-0.5f, 0, -0.9f};
    static constexpr Vec3 DirDownRight{0.5f, 0, -0.9f};
    static constexpr Vec3 NameFarPosition{10000, 0, 0};
    /// Degrees a second.
    static constexpr float crownRotSpeed = 100;
    /// Milliseconds of vibration for a kill.
    static constexpr std::int64_t shockTime = 80;
    /// The seconds of the battle clock at which props appear.
    static constexpr int zeroPropTimePoint = 25;
    static constexpr int firstPropTimePoint = 30;
    static constexpr int secondPropTimePoint = 35;
    static constexpr int PropTimePoint = 55;
    static constexpr int thirdPropTimePoint = 60;
    static constexpr int fourthPropTimePoint = 65;
    /// Below this frame rate effects are skipped.
    static constexpr float minFPS = 15;
    static inline float currentFPS = 0;
    static inline int myDevicePerformanceUtil = 3;
    /// The scales that the growth animation runs through, by level.
    static inline std::map<int, std::vector<float>> roleScaleAniDic;
    static inline std::map<int, std::vector<float>> roleScaleHornAniDic;
    static constexpr float uiProportion = 2500;
    static constexpr int modelMonsterScale = 1;
    static constexpr int liveFallBloodValue = 1;
    static inline bool isTouchOn = false;

    // The lobby and the merge board.
    static inline BigInt allPerSecondIncome;
    static inline BigInt dailyFastBuyCost;
    static inline bool mainIncomeSpeedUpOn = false;
    static inline bool mainBoxRewardOn = false;
    /// The board has a free slot.
    static inline bool isHaveMoreNest = false;
    /// Boxes drop from this highest fish on, this many seconds apart.
    static constexpr int ordinaryBoxLimitLvl = 7;
    static constexpr int specialBoxLimitLvl = 10;
    static constexpr int ordinaryBoxLimitTime = 30;
    static constexpr int specialBoxLimitTime = 300;
    static inline int ordinaryBoxTime = 0;
    static inline int specialBoxTime = 0;
    static inline int treasureBoxTime = 0;
    static constexpr int maxFishLevel = 20;
    static inline int carnivalAwardNumber = 0;
    static inline int gotoCarnivalNumber = 0;
    static inline bool specialFishReplaced = false;
    /// The special fish granted last was a new one.
    static inline bool isGetSpecialFish = false;
    static inline bool isDfishAbOpen = false;
    /// The star level from which adornments are offered.
    static constexpr int UnlcokAdornLevel = 9;
    static constexpr int BeyondValue = 100000;
    static inline bool isShowUIEffect = true;
    static inline bool isMainTipsOpen = true;
    static inline bool isOpenPowerUp = false;
    /// -1 until `MyGlobal::checkFishLevel` has read them.
    static inline int gameFishMaxLevel = -1;
    static inline int gameFishMaxExp = -1;
    static inline std::vector<const DAdorn*> HeaddressAdorns;
    static inline std::vector<const DAdorn*> PendantAdorns;
    static inline std::vector<const DAdorn*> TrailingAdorns;
    static inline std::vector<const DAdorn*> NestAdorns;
    static inline std::vector<const DAdorn*> BgAdorns;
    static inline std::string nowGameBGMName;
    /// No effect sounds while set.
    static inline bool stopIOSSound = false;

    // Pop-ups, the tutorial and the pass.
    /// A queued window is showing.
    static inline bool pushServiceing = false;
    static inline bool theGameCanPush = false;
    static inline bool isGuideShow = false;
    /// Interstitials since the last VIP offer, and videos watched in this run.
    static inline int appearInterNumber = 0;
    static inline int thisTimeLookAdNumber = 0;
    /// Once set, the lobby no longer offers the pass by itself.
    static inline bool pushPassCheckBuy = false;
    /// The windows of a claim-all are being shown.
    static inline bool OpenOneKeyRewarding = false;
    /// The tracks that the claim-all and the premium offer are being taken for.
    static inline int CurrentOneKeyPassCheckId = 0;
    static inline int CurrentBuyPassCheckId = 1;
    static inline int OnAdornGift = 0;
    /// Experience per pass level.
    static constexpr int passCheckMaxExp = 50;
    /// The highest fish from which the pass is open.
    static constexpr int passCheckUnlockLevel = 12;
    static constexpr int CurForcePassCheckId = 4;
    /// An ended season's rewards: those for the item window, and those that do not fit in it.
    static inline PropInfo passCheckReissueRewards;
    static inline PropInfo passCheckReissueMores;

    // Offers, by DShop id.
    static constexpr int OneKeyRelationShopId = 5;
    static constexpr int VIPSubscriptionId = 7;
    static constexpr int NoviceGiftId = 8;
    static constexpr int LimitGiftId = 9;
    static constexpr int SVIPSubscriptionId = 10;
    static constexpr int VIPBuyId = 11;
    static constexpr int SVIPBuyId = 12;
    static constexpr int PassCheckOneBuyId = 13;
    static constexpr int PassCheckTwoBuyId = 14;
    static constexpr int PassCheckThreeBuyId = 15;
    static constexpr int PassCheckAllBuyId = 18;
    static constexpr int AdornOneBuyId = 19;
    static constexpr int AdornTwoBuyId = 20;
    /// What a diamond pack is multiplied by the first time.
    static constexpr int FistPurchaseBuff = 3;

    // Time, the ladder and tasks.
    static constexpr int fehour = 48 * 3600;
    static constexpr int swhour = 72 * 3600;
    static constexpr int aWeekSeconds = 7 * 24 * 3600;
    static constexpr int MiniOffLineTime = 10;
    static inline int CurrentGameOnLineTime = 0;
    /// Ranges to draw from, x up to but excluding y.
    static constexpr glm::ivec2 GameGroup{105807362, 851326858};
    static constexpr glm::ivec2 UpdateSurvivalNum{5, 11};
    static constexpr glm::ivec2 UpdateSurvivalTime{2768, 14016};
    /// Formats of record keys and scene names.
    static constexpr const char* dailyKey = "Daily_{0:d}";
    static constexpr const char* achievementKey = "Achievement_{0:d}";
    static constexpr const char* limitTimeTaskKey = "limitTime_{0:d}";
    static constexpr const char* festivalTaskKey = "festival_{0:d}";
    static constexpr const char* fishKey = "Fish_{0:d}";
    static constexpr const char* MapKey = "Map_{0:d}";
    /// The first DTask id of each family.
    static constexpr int dailyStartIndex = 1;
    static constexpr int dailyTaskGoldIndex = 11;
    static constexpr int achievementStartIndex = 28;
    static constexpr int limitTimeStartIndex = 55;
    static constexpr int festivalStartIndex = 111;
    static constexpr int map_1 = 1;
    static constexpr int map_2 = 2;
    static constexpr int map_3 = 3;
    static constexpr int maxFacilitiesId = 8;

    // The festival, as the first scene sets it, and the services.
    static inline std::string FestivalName = "Christmas";
    static inline bool IsHaveFestival = true;
    /// Year, month and day.
    static inline Vec3 FestivalOverTime{0};
    static inline bool IsNetworkSuccess = true;
    static inline bool isCanUpload = true;
    static inline bool isCanDownload = true;

    static bool IsInHall() { return isInHall_; }
    static void setIsInHall(bool inHall) { isInHall_ = inHall; }

    /// The store's answer: 0 none, 1 it has a newer version, 2 this one is current.
    static int UpdateStatus() { return updateStatus_; }
    /// Raises `GameEvents::OnUpdateStatusChange`, also for an unchanged value.
    static void setUpdateStatus(int status);

private:
    static inline bool isInHall_ = true;
    static inline int updateStatus_ = 0;
};
