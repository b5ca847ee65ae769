#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

class EnemyBase;
class HornBossBase;
class Monster;
class Node;
class Obstacle;
class PlayerBase;
class RoleControl;
struct DAdorn;
struct UDHeadFrame;
struct UDHeadInfo;

/// How the parts of the game tell each other what happened without knowing each other: a map loaded, a match ended,
/// a role was killed, a currency or a skin changed, a pop-up closed. Every event is raised on the main thread and
/// heard at once, in the order of subscription; a handler may raise further events.
///
/// Every subscription has an owner and ends with it, so a window or a model that is destroyed is never called again:
/// `GameEvents::OnGameOver.subscribe(this, [this] { clear(); });`. A raise walks a copy of the list, so a handler that
/// subscribes or leaves changes only the next raise. Events marked "unused" are part of the vocabulary but nothing
/// raises or hears them yet.
class GameEvents {
public:
    // The short ids of the queued events of EventDistributor.
    /// An interstitial advert closed; no value.
    static constexpr short Inter = 1001;
    /// A rewarded video finished; the value is a bool, true when it was watched to the end.
    static constexpr short Reward = 1002;
    /// Unused.
    static constexpr short RemoteAbConfigGet = 1010;

    // Loading and the root object.
    /// Unused.
    static inline Event<> OnInGamaeMain;
    /// A map finished loading: its id.
    static inline Event<int> OnLoaded;
    /// The effect camera on or off.
    static inline Event<bool> OnShowEffCamera;
    /// Slow motion on or off.
    static inline Event<bool> OnSlowRun;
    /// Never raised.
    static inline Event<bool> OnGameSoundChange;

    // The match.
    /// The player's position after each move step.
    static inline Event<Vec3> CenterPointPosition;
    /// A floating text at a world point. Kinds: 1 points gained (text = amount), 2 level up or evolution, 3 damage
    /// taken (text = amount), 5 evolution effect.
    static inline Event<Vec3, int, std::string> OnPlayerBattleTips;
    /// A role's score changed; true when it is the player's.
    static inline Event<bool> OnSomeActorVolumeChange;
    /// A bot died; the flag is false.
    static inline Event<RoleControl*, bool> OnRoleBeKilled;
    /// The camera height was recomputed: false on the first time in a match.
    static inline Event<bool> OnViewChange;
    /// The bots whose markers show; none when there are none.
    static inline Event<const std::vector<EnemyBase*>&> OnEnemyDisChange;
    /// The roaming boss to mark; null when it left.
    static inline Event<Obstacle*> OnBossDisChange;
    /// The harpoon bosses to mark; none when there are none.
    static inline Event<const std::vector<HornBossBase*>&> OnHornBossDisChange;
    /// The match is over: every match object clears itself.
    static inline Event<> OnGameOver;
    /// -1 when the revive offer holds the match, 0 after a revive, 30 after the overtime video.
    static inline Event<int> OnGamePauseRecovery;
    /// A prey fish was eaten.
    static inline Event<Monster*> OnMonsterKilled;
    /// The player killed a rival.
    static inline Event<> OnPlayerKilledRole;
    /// Unused.
    static inline Event<> OnSendTimeToEnemy;
    /// A kill: killer, victim.
    static inline Event<RoleControl*, RoleControl*> OnKilledRole;
    /// A survival banner: 1 the player takes damage, 2 the survival boss is made, 3 a contact of a role.
    static inline Event<int> OnLiveGetAni;
    /// The player's speed factor in survival.
    static inline Event<float> OnLiveMoveSpeedUp;
    /// Show or hide the bite hint.
    static inline Event<float, bool> OnInGameBiteTips;
    /// Hide the tips while the match is held.
    static inline Event<> OnHideBattleTips;
    /// Pull the camera back: distance and seconds; 0 and -1 restore it.
    static inline Event<float, float> OnCameraFarFromAni;
    /// The roles that get name plates.
    static inline Event<const std::vector<RoleControl*>&> OnBoundNamePlate;
    /// The role that the survival life bar follows.
    static inline Event<PlayerBase*> OnLivePlayerLife;
    /// The tutorial ended; start the match.
    static inline Event<> OnGuideOverStartGame;
    /// A result window opened, so the revive and overtime offers close.
    static inline Event<> OnOverOpen;
    /// The countdown ended; the match runs.
    static inline Event<> OnGameFormalStart;
    /// Match seconds so far; true once, at the start.
    static inline Event<int, bool> OnBattleForFishSchool;
    // The three buffs: on or off, seconds, and whether the time is below the cap.
    static inline Event<bool, int, bool> OnPlayerSpeedUp;
    static inline Event<bool, int, bool> OnPlayerInvincible;
    static inline Event<bool, int, bool> OnPlayerMagnet;
    /// A clock pickup adds match time.
    static inline Event<> OnAddBattleTime;
    /// Energy gained or spent.
    static inline Event<float> OnEnergyChange;
    /// The sprint button is held or released.
    static inline Event<bool> OnSprintUpOrDown;

    // Party.
    /// Show the party currencies: show, and the second flag.
    static inline Event<bool, bool> OnShowPartyMoney;
    /// Start a match of this type.
    static inline Event<int> OnStartGame;
    /// A party score changed.
    static inline Event<> OnPartyScoreChange;
    /// Time left in the party season, as text.
    static inline Event<std::string> OnPartyShowTime;
    /// The selected party weapon.
    static inline Event<int> OnCheckHornChange;
    /// The harpoon showcase: 0 started, 1 done.
    static inline Event<int> OnHarpoonsStart;
    /// Never raised.
    static inline Event<> OnHornRedChange;

    // The player's fish and looks.
    /// The current fish changed: its id.
    static inline Event<int> OnCurrentRoleChange;
    /// The avatar changed: its id.
    static inline Event<int> OnRoleHeadInfoChange;
    /// The highest fish reached changed.
    static inline Event<> OnMaxLevelChange;
    /// An avatar was picked in the avatar window.
    static inline Event<const UDHeadInfo&> OnHeadInfoUIChange;
    /// A frame was picked in the avatar window.
    static inline Event<const UDHeadFrame&> OnHeadFrameUIChange;
    /// The frame in use changed: its id.
    static inline Event<int> OnHeadFrameChange;
    /// The avatar badge changed.
    static inline Event<> OnHeadRedTipsChange;
    /// The country changed.
    static inline Event<> OnCountryChange;

    // The lobby and its board.
    /// The board's income a second changed.
    static inline Event<> OnPerSecondIncomeChange;
    /// A new nest slot opened.
    static inline Event<> OnGetNewFishNest;
    /// A rare box: board slot, amount, fish id (0, amount, 0 from an item grant).
    static inline Event<int, int, int> OnRareBoxReward;
    /// Special boxes granted: the amount.
    static inline Event<int> OnSpecialBoxReward;
    /// A store purchase asks the board for a free slot.
    static inline Event<> OnSendHaveNest;
    /// A fish from the store goes onto the board: its id.
    static inline Event<int> OnAddFishForStore;
    /// Fly an icon of a kind from a window point to the lobby.
    static inline Event<int, Vec3> OnSendMainFlyImage;
    /// Fly icons of a kind (see FlyKind) from a point to the currency bar.
    static inline Event<int, Vec3, bool> OnCanvasMainFlyImage;
    /// Fly the icon of a feature that just opened.
    static inline Event<int> OnSystemUnlockFlyImage;
    /// Unused.
    static inline Event<bool> OnDragLevelOnOrOff;
    static inline Event<bool> OnDragLevelIsLeft;
    /// A lobby effect: kind, on or off, seconds.
    static inline Event<int, bool, int> OnMainShowEffects;
    /// Unused.
    static inline Event<int> OnLuckTimeReward;
    /// Fade the lobby panels to this opacity.
    static inline Event<float> DoUIMianFade;
    /// The talent feature opened.
    static inline Event<> additionalTalent;
    /// The chosen talent.
    static inline Event<int> OnTalentChange;
    /// Points for the recycle animation.
    static inline Event<const std::vector<Vec3>&> OnMainToRubbish;
    /// The store's free-video count changed.
    static inline Event<> OnFishStoreAdChange;
    /// Show (true) or hide the lobby's side widgets while a window covers the lobby.
    static inline Event<bool> OnOpenRoad;
    /// The shown pop-up closed; the queue may show its next one.
    static inline Event<> OnPushRun;
    /// Windows outside the show stack close.
    static inline Event<> OnForceCloseNoStack;
    /// The network check's answer.
    static inline Event<bool> OnNetworkChange;
    /// GameConfig's update status changed.
    static inline Event<> OnUpdateStatusChange;
    /// The VIP or SVIP flag changed.
    static inline Event<> OnSubscribeChange;
    /// The online-time gift changed.
    static inline Event<> OnRefreshCNAtLintTime;

    // Tasks, pass and shop.
    /// Progress of a task type changed.
    static inline Event<int> OnRefreshTask;
    static inline Event<> OnRefreshFestivalTask;
    /// Close (false) or open a task's detail.
    static inline Event<bool> OnTaskCloseSpecific;
    /// The gift offer changed.
    static inline Event<> OnRefreshGiftButton;
    /// Time left of the limited gift, as text.
    static inline Event<std::string> OnShowLimitShopTime;
    /// A drag in the shop: up, and the second flag.
    static inline Event<bool, bool> OnShopMove;
    /// Jump to a shop panel with an item offset.
    static inline Event<int, int> OnShopBuyPassToKen;
    /// A swipe in the track chooser: 1 one way, 2 the other.
    static inline Event<int> OnChangePassCheck;
    /// The next pass level to unlock.
    static inline Event<int> OnPassCheckItemUnlockChange;
    /// The pass level or experience changed.
    static inline Event<> OnPassCheckLevelChange;
    /// Never raised.
    static inline Event<> OnPassCheckChange;
    /// Unused.
    static inline Event<int> OnSwitchPassCheck;

    // Skins.
    /// Show or hide the top bar's parts for the skin screens.
    static inline Event<bool> OnOpenSkinUI;
    /// A swipe: true to the left.
    static inline Event<bool> OnChangeSkin;
    static inline Event<> OnChoiceSkinOver;
    /// The skin now in front, by index.
    static inline Event<int> OnShowFishSkinData;
    /// A fish's skin changed: the fish.
    static inline Event<int> OnFishSkinChange;
    /// Put the lock mark on this skin.
    static inline Event<Node*> OnFishSkinShowLock;

    // Adornments.
    /// Turn the showcase by these angles.
    static inline Event<Vec3> OnChangeAdornAngle;
    static inline Event<const DAdorn&> OnChangeAdorn;
    // The adornment shown in each slot, by its number within the slot.
    static inline Event<int> OnChangeHeaddress;
    static inline Event<int> OnChangePendant;
    static inline Event<int> OnChangeTrailing;
    static inline Event<int> OnChangeNest;
    static inline Event<int> OnChangeGameBg;
    /// The background in use.
    static inline Event<int> OnChoiceGameBg;
    /// The adornment coins changed.
    static inline Event<> OnAdornMoneyChange;
    /// Show the buy panel of this adornment.
    static inline Event<const DAdorn&> OnShowBuyAdorn;
    /// The adornment worn in a slot changed: the slot.
    static inline Event<int> OnChangeAdornUse;

    // The handbook.
    /// A vertical drag.
    static inline Event<bool> OnHandbookDrag;
    /// The fish shown, by index.
    static inline Event<int> OnFishDataChange;
    /// A tap at this point.
    static inline Event<Vec3> OnHandbookClick;
};
