/*
 * Draws the lobby from the player's record and keeps it current. init binds the buttons and
 * events; show then refreshes the screen, starts a repeating tick and runs either a tutorial step
 * or the queue of pop-ups. Later changes arrive as events that redraw just their own part. The
 * tick drives the speed-up countdown, the treasure box, the limited gift and the pass offers, with
 * clock_ and flow_ holding the state. Nodes are reached by path, mostly through setShown, setText
 * and setBadge. Starting a match cancels the tick and closes the window before flow_ takes over.
 */
#include "ui/lobby/UIMain.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSegment.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/ShowHeadFrame.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/league/MyPartyLogic.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/ItemId.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"
#include "services/AppInfo.h"
#include "services/web/AppStoreVersion.h"
#include "ui/adorn/UIAdorn.h"
#include "ui/collection/UINewFishAndNest.h"
#include "ui/games/UIGuess.h"
#include "ui/games/UIRaffle.h"
#include "ui/lobby/FlyImageManage.h"
#include "ui/lobby/LobbyBadges.h"
#include "ui/lobby/LobbyBoard.h"
#include "ui/lobby/ShowMainPassCheck.h"
#include "ui/lobby/TreasureBox.h"
#include "ui/offers/UIBuyAllPass.h"
#include "ui/pass/UIPassCheck.h"
#include "ui/popups/UIItemShow.h"
#include "ui/road/UIRoadOfEvolution.h"
#include "ui/shop/UIShop.h"
#include "ui/tasks/UISign.h"

REGISTER_COMPONENT(UIMain);

namespace {

/// What the store's page says of the installed version.
namespace UpdateStatus {
enum Value : int { NoAnswer = 0, Newer = 1, Current = 2 };
}

// Timers go by name: starting and cancelling use the same text, which is how a later show replaces
// the tick of an earlier one.
constexpr const char* tickName = "startTimer";
constexpr const char* launchName = "speedUpLaunch";
/// The tutorial steps a show resumes, in order; the talent one only once talents are open.
constexpr int showGuides[] = {3, 4, 5, 6, 7};
constexpr int talentGuide = 10;
constexpr int passGuide = 22;
constexpr int lobbyMusic = 1;
constexpr int hourSeconds = 3600;
// How long the jinbi_chaping part plays before the jinbi part takes its place.
constexpr float launchSeconds = 1.5f;
constexpr float flashSeconds = 0.08f;
constexpr float flashScale = 2;
constexpr float flashOpacity = 0.7f;
/// The mini-game drawer rolls out in a quarter of a second, from nothing but its height.
constexpr float drawerSeconds = 0.25f;
constexpr Vec3 drawerRolledUp(0, 1, 1);
// Used twice: the atlas button ignores presses below this level, and a player below it with no
// games played is not shown the VIP button.
constexpr int firstLevelWithAtlas = 2;
// Outside a festival the novice gift shows only below this segment level: at 9 it still can, at 10
// no longer.
constexpr int noviceGiftSegments = 10;
constexpr int seasons = 4;
constexpr int specialFishGuide = 18;
/// The system whose unlock opens the fish store.
constexpr int storeSystem = 3;
/// The fly-in into the currency bar: icons, flight seconds; from the merge board fewer icons go.
constexpr int barIcons = 10;
constexpr int boardIcons = 5;
constexpr float barFlightSeconds = 0.5f;
/// A newly unlocked system's picture flies from above the middle to its button.
constexpr Vec3 unlockStart(0, 300, 0);
constexpr float unlockFlightSeconds = 0.6f;

// Paths start at this window's node. Longer ones are joined from these with at(), so a node
// renamed in the scene has to be renamed here as well.
constexpr std::string_view gold = "TopOverhead/HaveGold";
constexpr std::string_view gems = "TopOverhead/GemGold";
constexpr std::string_view data = "Group/DataPanel";
constexpr std::string_view left = "Group/DataPanel/LeftButtonBox";
constexpr std::string_view right = "Group/DataPanel/RightButtonBox";
constexpr std::string_view modes = "Group/DataPanel/GameMode";
constexpr std::string_view bottom = "Group/ComposePanel/BottomPanel";
constexpr std::string_view drawer = "Group/DataPanel/LeftButtonBox/MinGameBtn/AllMinGame";

/// Buttons whose icon rocks while their badge shows, and that icon.
struct MovingIcon {
    std::string_view button;
    std::string_view icon;
};
// These must equal, character for character, what at(left, ...), at(right, ...) and at(drawer,
// ...) give: setBadge finds the icon to rock by comparing paths as text.
constexpr std::string_view tasksButton = "Group/DataPanel/LeftButtonBox/MissionBtn";
constexpr std::string_view signButton = "Group/DataPanel/LeftButtonBox/SignBtn";
constexpr std::string_view festivalButton = "Group/DataPanel/RightButtonBox/FestivalTaskBtn";
constexpr std::string_view adornButton = "Group/DataPanel/RightButtonBox/AdornBtn";
// Not listed in movingIcons: showGameBadges rocks the drawer's icon itself, whatever the badge
// says.
constexpr std::string_view drawerButton = "Group/DataPanel/LeftButtonBox/MinGameBtn";
constexpr std::string_view raffleButton = "Group/DataPanel/LeftButtonBox/MinGameBtn/AllMinGame/Floor/LuckyBtn";
constexpr std::string_view guessButton = "Group/DataPanel/LeftButtonBox/MinGameBtn/AllMinGame/Floor/GuessBox";
constexpr MovingIcon movingIcons[] = {{tasksButton, "Mission_1"}, {signButton, "Sign_1"},
                                      {festivalButton, "FIcon"},  {adornButton, "Icon"},
                                      {raffleButton, "Lucky_1"},  {guessButton, "GuessBox_1"}};
constexpr float rockDegrees = 8;
constexpr float rockSeconds = 0.45f;
// The shop's panels: its top, the gifts, the gifts on their second page.
constexpr int shopTop = 10;
constexpr int shopNoviceGift = 2;
constexpr int shopSecondGift = 3;
constexpr std::string_view speedUpEffect = "Group/MainEffects/SpeedUp";

// Joins with one slash: at(data, "PassCheck") gives Group/DataPanel/PassCheck.
std::string at(std::string_view parent, std::string_view child) {
    return fmt::format("{}/{}", parent, child);
}

// With no board alive, the figure held in GameConfig is used, so the income label has a value
// either way.
BigInt boardIncome() {
    LobbyBoard* board = LobbyBoard::current();
    return board ? board->getAllPerSecondIncome() : GameConfig::allPerSecondIncome;
}

}  // namespace

// Buttons that depend on an unlock, a gift or a festival start hidden here; show and its helpers
// turn on what the record allows. The handles are taken first because treasureBox_ is used further
// down.
void UIMain::init() {
    UIWindow::init();
    NoStack = true;
    group_ = Handle<Group>(&child<Group>("Group"));
    treasureBox_ = Handle<TreasureBox>(&child<TreasureBox>(at(data, "TreasureBox")));
    bindButtons();
    for (std::string_view hidden :
         {"VIPBtn", "NoviceGiftBtn", "FestivalGiftBtn", "LimitGiftBtn", "FestivalTaskBtn", "AdornBtn"})
        setShown(at(right, hidden), false);
    for (std::string_view hidden : {"MissionBtn", "SignBtn", "RankingBtn"}) setShown(at(left, hidden), false);
    setShown(at(drawer, "Floor/LuckyBtn"), false);
    setShown("Group/MainEffects/SpeedUp", false);
    setShown("Group/MainEffects/BoxReward", false);
    setShown("NoNetwork", false);
    treasureBox_->initBox();
    // Comes after the handles are set: OnUIMianFade works through group_, which an event must not
    // reach while it is still empty.
    subscribe();
}

// The conditions inside the handlers are read at the moment of the press, not when the button is
// bound, so a level or unlock gained later needs no new binding.
void UIMain::bindButtons() {
    onClick(gold, [this] { OnClickGold(); });
    onClick(gems, [] {
        // The shop stays shut while OpenOneKeyRewarding is set.
        if (!GameConfig::OpenOneKeyRewarding) UIShop::open(shopTop, false);
    });
    onClick(at(data, "PassCheck"), [] {
        const UserData& user = UserData::Manage();
        // Only a player exactly at the unlock level who has not been through the pass guide gets
        // the chooser. One level further, the pass window opens even without the guide.
        if (user.curremtMaxRoleId() == GameConfig::passCheckUnlockLevel && !user.isOpenPassCheckGuide()) {
            Screens::current().showPassTrackChooser(false);
        } else {
            open("UIPassCheck");
        }
    });
    onClick(at(right, "VIPBtn"), [] { Screens::current().showVipOffer(false); });
    onClick(at(data, "HaveRank"), [] {
        if (auto* road = WindowManage::Instance().getWindow<UIRoadOfEvolution>()) road->Show(false);
    });
    onClick("Group/SetPanel/SettingBtn", [] { open("UISettings"); });
    onClick(at(drawer, "Floor/GuessBox"), [] { open("UIGuess"); });
    onClick(at(drawer, "Floor/LuckyBtn"), [] { open("UIRaffle"); });
    onClick(at(left, "SignBtn"), [] { Screens::current().showSignIn(); });
    onClick(at(left, "MissionBtn"), [] { open("UITask"); });
    onClick(at(left, "RankingBtn"), [] { open("UIRank"); });
    onClick(at(left, "MinGameBtn"), [this] { OnClcikMinGame(); });
    onClick(at(right, "NoviceGiftBtn"), [] { UIShop::open(shopNoviceGift, false); });
    onClick(at(right, "FestivalGiftBtn"), [] { UIShop::open(shopSecondGift, false); });
    onClick(at(right, "LimitGiftBtn"), [] { UIShop::open(shopSecondGift, false); });
    onClick(at(right, "FestivalTaskBtn"), [] { open("UIFestivalTask"); });
    onClick(at(right, "AdornBtn"), [] {
        if (auto* adorn = WindowManage::Instance().getWindow<UIAdorn>())
            adorn->Show(UserData::Manage().currentRoleId(), false);
    });
    onClick(at(bottom, "ShopBtn"), [] { open("UIFishStore"); });
    onClick(at(data, "AtlasBtn"), [] {
        // Nothing in this class hides the button below level 2, so the press itself has to check.
        if (UserData::Manage().curremtMaxRoleId() >= firstLevelWithAtlas) open("UIAtlas");
    });
    // Popup 18 comes up while speedUpIncomeNumber is above zero, popup 15 otherwise.
    onClick(at(bottom, "SpeedUpBtn"),
            [] { Screens::current().showRewardPopup(UserData::Manage().speedUpIncomeNumber() > 0 ? 18 : 15); });
    onClick(at(modes, "FightBtn"), [this] { onFight(); });
    onClick(at(modes, "LiveBtn"), [this] { onLive(); });
    onClick(at(modes, "PartyBtn"), [this] { onParty(); });
    onClick("NoNetwork/Assess/YellowButton", [this] { OnClickAgain(); });
    // The network panel cannot be waved away by hand: one button tries again, the other two ask to
    // quit.
    onClick("NoNetwork/Assess/BuleButton", [] { Scene::requestQuit(); });
    onClick("NoNetwork/Assess/AssessClose", [] { Scene::requestQuit(); });
}

// Many handlers ignore the event's argument and ask UserData or LobbyBadges afresh, so an event
// that arrives twice leaves the same picture as one that arrives once.
void UIMain::subscribe() {
    UserData& user = UserData::Manage();
    user.OnMoneyChange.subscribe(this, [this](const BigInt&) { showGold(); });
    user.OnDiamondsChange.subscribe(this, [this](int) { showGems(); });
    // Once the offline income is received the badge goes off without asking LobbyBadges; on false,
    // LobbyBadges::gold() still decides.
    user.OnReceiveOffLine.subscribe(this, [this](bool received) { setBadge(gold, !received && LobbyBadges::gold()); });
    user.OnAdShopNumChange.subscribe(this, [this](int) { setBadge(gems, LobbyBadges::gems()); });
    GameEvents::OnFishStoreAdChange.subscribe(
        this, [this] { setShown(at(bottom, "ShopBtn/Tips"), LobbyBadges::fishStore()); });
    GameEvents::OnSubscribeChange.subscribe(this, &UIMain::OnSubscribeChange);
    GameEvents::OnHeadFrameChange.subscribe(this, &UIMain::showHeadFrame);
    UIRoadOfEvolution::RefreshRedDot.subscribe(
        this, [this](bool) { setBadge(at(data, "HaveRank"), LobbyBadges::roadOfEvolution()); });
    GameEvents::OnRoleHeadInfoChange.subscribe(this, &UIMain::showAvatar);
    UINewFishAndNest::RefreshRedDot.subscribe(this,
                                              [this](bool) { setBadge(at(data, "AtlasBtn"), LobbyBadges::atlas()); });
    GameEvents::OnRefreshTask.subscribe(this, [this](int) { setBadge(at(left, "MissionBtn"), LobbyBadges::tasks()); });
    GameEvents::OnRefreshFestivalTask.subscribe(
        this, [this] { setBadge(at(right, "FestivalTaskBtn"), LobbyBadges::festivalTasks()); });
    UIRaffle::RefreshRedDot.subscribe(this, [this](bool) { showGameBadges(); });
    UIGuess::RefreshRedDot.subscribe(this, [this](bool) { showGameBadges(); });
    // The sign-in window says itself whether anything is left to take today.
    UISign::RefreshRedDot.subscribe(this, [this](bool allowed) { setBadge(signButton, allowed); });
    // The pass window's claims change no level, so its closing is the lobby's cue to look again.
    UIPassCheck::RefreshRedDot.subscribe(this, [this](bool) { showPassCheck(); });
    GameEvents::OnPerSecondIncomeChange.subscribe(this, &UIMain::showIncome);
    GameEvents::OnCanvasMainFlyImage.subscribe(this, &UIMain::OnCanvasMainFlyImage);
    GameEvents::OnSendMainFlyImage.subscribe(this, &UIMain::OnSendMainFlyImage);
    GameEvents::OnSystemUnlockFlyImage.subscribe(this, &UIMain::OnSystemUnlockFlyImage);
    GameEvents::OnMainShowEffects.subscribe(this, &UIMain::OnMainShowEffects);
    GameEvents::DoUIMianFade.subscribe(this, &UIMain::OnUIMianFade);
    GameEvents::additionalTalent.subscribe(this, [] { open("UISelectTalent"); });
    GameEvents::OnStartGame.subscribe(this, &UIMain::onStartGame);
    GameEvents::OnRefreshGiftButton.subscribe(this, &UIMain::OnRefreshGiftButton);
    GameEvents::OnMaxLevelChange.subscribe(this, &UIMain::showMaxLevel);
    // Two events feed this one dot. Both ask LobbyBadges::settings() for the whole answer, so they
    // cannot leave it in conflicting states.
    GameEvents::OnUpdateStatusChange.subscribe(
        this, [this] { setBadge("Group/SetPanel/SettingBtn/Red", LobbyBadges::settings()); });
    GameEvents::OnHeadRedTipsChange.subscribe(
        this, [this] { setBadge("Group/SetPanel/SettingBtn/Red", LobbyBadges::settings()); });
    GameEvents::OnPassCheckLevelChange.subscribe(this, &UIMain::showPassCheck);
    GameEvents::OnHornRedChange.subscribe(this, [this] { setBadge(at(modes, "PartyBtn"), LobbyBadges::party()); });
    GameEvents::OnNetworkChange.subscribe(this, &UIMain::ShowNetwork);
    GameEvents::OnChangeAdornUse.subscribe(this,
                                           [this](int) { setBadge(at(right, "AdornBtn"), LobbyBadges::adornment()); });
}

// The order matters. initType sets the speed-up flag and the unlocked buttons before showTimerLook
// reads the flag and refreshBadges adds the badges. A tutorial step ends the method early, so the
// pop-up queue, the store check and the save are left for a later show.
void UIMain::show() {
    UIWindow::show();
    fadeInAfterParty();
    GameEvents::OnSlowRun.raise(false);
    GameConfig::nowGameBGMName = MyGlobal::GetBgMusic(lobbyMusic);
    SoundManager::Manage().playBGM(GameConfig::nowGameBGMName);
    GameConfig::pushServiceing = false;
    Input::setMultiTouch(false);
    // Runs before showIncome below, which asks the board for its income when there is one.
    if (LobbyBoard* board = LobbyBoard::current()) board->initCompose();
    showSegmentData();
    showGold();
    showGems();
    showIncome();
    // Cancelled first, so that showing the lobby twice leaves one tick and not two counting side
    // by side.
    cancel(tickName);
    every(tickName, 0, tickSeconds, [this] { startTimer(); });
    initType();
    showTimerLook();
    refreshBadges();
    showModeButtons();
    OnRefreshGiftButton();
    GameEvents::OnShowEffCamera.raise(false);
    GameEvents::OnOpenRoad.raise(true);
    GameEvents::OnOpenSkinUI.raise(true);
    // Each show starts with the drawer shut. A roll still running would go on scaling the tray, or
    // put it away when it completes, so it is stopped before the state is reset.
    drawerRoll_.kill();
    setShown(drawer, false);
    // True means that the next press opens the drawer, not that it stands open.
    isMinOpen_ = true;
    rock(child(at(left, "MinGameBtn/Lucky_1")), isShown(at(left, "MinGameBtn")));

    // The candy is paid on this path too, since the queue below, which otherwise decides about it,
    // is skipped.
    if (startsGuide()) {
        LobbyFlow::payPartyCandy();
        return;
    }

    Screens::current().runHeldPerks();
    // When the queue ends in the party lobby, that window opens and no candy is paid here.
    if (flow_.mainPush() == LobbyFlow::QueueEnd::PartyLobby) {
        open("UIPartyShow");
    } else {
        LobbyFlow::payPartyCandy();
    }
    // The flag reads the other way round from its name: it is false until a show has come this far
    // and true afterwards. The check therefore has to stand before the line that sets it, and
    // later shows skip it while the flag stays set.
    if (!flow_.isFirstLogin) checkStoreVersion();
    flow_.isFirstLogin = true;
    UserData::Manage().Save();
    // The connection may have changed while the lobby was closed, so the panel is set from the
    // last known state.
    ShowNetwork(GameConfig::IsNetworkSuccess);
}

// Tries the steps in order and stops at the first that starts, so one show does not start two
// lessons. The result tells show whether to skip its pop-ups.
bool UIMain::startsGuide() {
    GuideManage& guide = GuideManage::Instance();
    for (int step : showGuides) {
        if (guide.TryDoGuide(step, false)) return true;
    }
    const UserData& user = UserData::Manage();
    if (user.alreadyTalent() && guide.TryDoGuide(talentGuide, false)) return true;
    // Tried last, and only while the login flag is still false. Once a show has run to its end,
    // the pass guide no longer starts from here, even for a player exactly at the unlock level.
    return !flow_.isFirstLogin && user.curremtMaxRoleId() == GameConfig::passCheckUnlockLevel &&
           !user.isOpenPassCheckGuide() && guide.TryDoGuide(passGuide, true);
}

void UIMain::fadeInAfterParty() {
    // The party lobby faded the lobby out when it opened and left it so for the match. It fades it out again should
    // this show reopen it; a show that does not (a tutorial step, too few fish for the queue, pop-ups to come first)
    // must give the player the lobby's buttons back.
    if (GameConfig::gameType != MatchType::Party) return;
    // Set before the event, because OnUIMianFade reads it to decide whether the speed-up effect
    // may show.
    GameConfig::isMainTipsOpen = true;
    GameEvents::DoUIMianFade.raise(1);
}

// The answer arrives in a callback that touches GameConfig and nothing of this window, so it does
// not matter whether the lobby is still open by then.
void UIMain::checkStoreVersion() {
    run(AppStoreVersion::GetVersion({}, [](const std::optional<std::string>& version) {
        // No answer and an empty text count alike. The optional itself is tested first, since
        // looking inside an empty one is undefined behaviour.
        if (!version || version->empty()) return GameConfig::setUpdateStatus(UpdateStatus::NoAnswer);
        GameConfig::setUpdateStatus(*version != AppInfo::version() ? UpdateStatus::Newer : UpdateStatus::Current);
    }));
}

// Splits on the login flag. On the first show what is left of the last match is cleared; on later
// ones showInterAd runs, and a finished battle sends gold flying into the bar. The rest is the
// same for both.
void UIMain::initType() {
    if (flow_.isFirstLogin) {
        MyGlobal::showInterAd();
        if (GameConfig::battleIsOver) {
            // Lowered before the flight, so the next show does not repeat the animation for the
            // same battle.
            GameConfig::battleIsOver = false;
            OnCanvasMainFlyImage(FlyKind::Gold, Vec3(0), true);
        }
    } else {
        Screens::current().clearLastMatch();
    }
    // Speed-up time still on record switches the effect straight to its lasting part, without the
    // launch part that OnMainShowEffects plays for a new one.
    if (UserData::Manage().mainSpeedUpIncomeTimer() > 0) {
        GameConfig::mainIncomeSpeedUpOn = true;
        setShown(speedUpEffect, true);
        setShown(at(speedUpEffect, "jinbi_chaping"), false);
        setShown(at(speedUpEffect, "jinbi"), true);
    }
    systemUnlock();
    showAdorn();
    showPassCheck();
    GameConfig::isBossMode = false;
    clock_.takeMatchTime(LobbyClock::lastMatchSeconds());
}

void UIMain::close() {
    cancel(tickName);
    UIWindow::close();
}

// Stops the tick also when the lobby is disabled without a call to close.
void UIMain::onDisable() {
    cancel(tickName);
}

void UIMain::onDestroy() {
    GameEvents::OnNetworkChange.unsubscribe(this);
}

// One tick, repeated every tickSeconds while the lobby is open. The speed-up is counted before
// showTimerLook, so the label shows the time left after this tick and not before it.
void UIMain::startTimer() {
    if (LobbyBoard* board = LobbyBoard::current()) board->sendComposeTimer();
    LobbyClock::countSpeedUp();
    showTimerLook();
    // The box moves only on the ticks for which the clock says it is due.
    if (clock_.countTreasureBox()) treasureBox_->moveBox();
    if (clock_.isCounttimeToLimitGift) showLimitGift();
    // Pass pop-ups wait for a push count other than zero. A reissue goes first: while one is
    // pending, the offer is not even considered. The offer also needs isShowUIEffect and stays
    // away during a festival.
    if (PushManage::Instance()->GetPushCount()) {
        if (flow_.isHavePassCheckReissue) {
            deliverPassReissue();
        } else if (GameConfig::isShowUIEffect && !GameConfig::IsHaveFestival) {
            offerPassOnce();
        }
    }
    clock_.countCloud();
}

// The flag, not the number of seconds, chooses between countdown and idle look. With 3600 seconds
// left the label takes the hour form, with 3599 the minutes and seconds form. At 0 it is written
// once more and then swapped for the free look in the same call.
void UIMain::showTimerLook() {
    const std::string count = at(bottom, "SpeedUpBtn/SpeedUpCount");
    if (GameConfig::mainIncomeSpeedUpOn) {
        if (!isShown(count)) counttimeSpeedUpShow(false);
        const int left = UserData::Manage().mainSpeedUpIncomeTimer();
        setText(count, left >= hourSeconds ? MyTools::showHourFenSec(left, false) : MyTools::showFenSec(left));
        if (left <= 0) counttimeSpeedUpShow(true);
    } else {
        // Idle: the badge follows the videos left, which the daily reset and the speed-up offer change.
        counttimeSpeedUpShow(true);
    }
}

// The countdown and the free look exclude each other. The Tips mark needs incomeUpSpeedNumber
// above zero as well, so with none left the free text stands without it.
void UIMain::counttimeSpeedUpShow(bool showFree) {
    setShown(at(bottom, "SpeedUpBtn/Icon/Text"), showFree);
    setShown(at(bottom, "SpeedUpBtn/Tips"), showFree && UserData::Manage().incomeUpSpeedNumber() > 0);
    setShown(at(bottom, "SpeedUpBtn/SpeedUpCount"), !showFree);
}

// Takes one step of the clock per call and draws the outcome. The tick calls it while the gift is
// counting, and OnRefreshGiftButton calls it once so that the button is right at once.
void UIMain::showLimitGift() {
    const std::string button = at(right, "LimitGiftBtn");
    switch (clock_.stepLimitGift()) {
        case LobbyClock::GiftStep::Offer: {
            // The novice gift goes first: while its button shows, the limited one is not brought
            // up, and neither is it before the first game. The countdown text and its event go out
            // regardless, so the shop keeps the right time.
            if (!isShown(at(right, "NoviceGiftBtn")) && !isShown(button))
                setShown(button, UserData::Manage().playGameNumber() > 0);
            const std::string countdown = LobbyClock::giftCountdown();
            setText(at(button, "giftTime"), countdown);
            GameEvents::OnShowLimitShopTime.raise(countdown);
            break;
        }
        // On screen the two steps look the same: the button goes.
        case LobbyClock::GiftStep::Hide:
        case LobbyClock::GiftStep::Stop: setShown(button, false); break;
    }
}

// There are two sets of rewards: the first is shown in an item window, the second is granted item
// by item without one. Handing out either lowers the flag, so a later tick can go on to the pass
// offer.
void UIMain::deliverPassReissue() {
    if (!GameConfig::passCheckReissueRewards.empty()) {
        // With the note of the season's leftovers, and the new track offered as it closes.
        const PropInfo& items = GameConfig::passCheckReissueRewards;
        // items refers to the global itself, so the window has to be given the contents before the
        // global is emptied below.
        WindowManage::Instance().getWindow<UIItemShow>()->Show(items.rewardIds, items.rewardAmount, {}, false, true,
                                                               {});
        UserData::Manage().resetPassCheckReissue();
        GameConfig::passCheckReissueRewards = {};
        flow_.isHavePassCheckReissue = false;
    }
    if (!GameConfig::passCheckReissueMores.empty()) {
        // A copy, so that a change to the global while the items are granted cannot upset the
        // loop. Amount i belongs to id i, which means the two lists must be equally long.
        const PropInfo mores = GameConfig::passCheckReissueMores;
        for (std::size_t i = 0; i < mores.rewardIds.size(); ++i)
            Global::ItemGetReward(mores.rewardIds[i], mores.rewardAmount[i], false);
        GameConfig::passCheckReissueMores = {};
        flow_.isHavePassCheckReissue = false;
    }
}

// Picks between two offers: a player without the pass unlock sees the full purchase, one who has
// it sees a random track among those not yet taken. Players below the unlock level or without the
// guide behind them are left alone.
void UIMain::offerPassOnce() {
    UserData& user = UserData::Manage();
    if (user.curremtMaxRoleId() < GameConfig::passCheckUnlockLevel || !user.isOpenPassCheckGuide() ||
        GameConfig::pushPassCheckBuy)
        return;
    // Set before it is known whether there is anything to offer, so a player with no track left is
    // not looked up again on the following ticks.
    GameConfig::pushPassCheckBuy = true;
    if (!user.isHavePaaCheckUnlock()) {
        // As from the shop: closing it leads nowhere, the lobby is what lies below.
        if (auto* offer = WindowManage::Instance().getWindow<UIBuyAllPass>()) offer->Show(true);
        return;
    }
    const std::vector<int> open = user.getSurplusPassCheck();
    // Leaves before the draw, which needs at least one track to choose from.
    if (open.empty()) return;
    const int track = open[static_cast<std::size_t>(Random::range(0, static_cast<int>(open.size())))];
    Screens::current().showPassOffer(user.curPassCheckSeason(), track);
}

void UIMain::showGold() {
    setText(at(gold, "GoldNumber"), MyTools::GetUnitText(UserData::Manage().money(), 4));
}

void UIMain::showGems() {
    setText(at(gems, "GemNumber"), std::to_string(UserData::Manage().diamonds()));
}

void UIMain::showIncome() {
    setText(at(gold, "GoldIncome"), fmt::format("{}/s", MyTools::GetUnitText(boardIncome(), 4)));
}

// The table counts from 1 and the picture states from 0, so an iconID of 3 picks state 2. Without
// a row for the level, the icon and name keep what they last showed and only the star count is
// updated.
void UIMain::showSegmentData() {
    const std::string rank = at(data, "HaveRank");
    const auto* segment = DataManage::Instance().getData<DSegment>(DSegment::TableName, MyGlobal::getSegmentLevel());
    if (segment) {
        child<VeyImageState>(at(rank, "LevelIcon")).setStateIndex(segment->iconID - 1);
        child<VeyImageState>(at(rank, "LevelIcon/Num")).setStateIndex(segment->Romanicon - 1);
        child<LocalizationConfig>(at(rank, "LevelShow")).SetKey(segment->name);
    }
    setText(at(rank, "StarLevel"), std::to_string(MyGlobal::getPlayerStarLevel()));
}

void UIMain::showMaxLevel() {
    setText("Group/SetPanel/SettingBtn/Text", fmt::format("LV.{}", UserData::Manage().curremtMaxRoleId()));
}

// Replaces the frame around the avatar. The old widget is destroyed and the handle emptied before
// a template is sought, so a frame without one leaves headFrame_ empty and the plain picture shows
// instead.
void UIMain::showHeadFrame(int headFrame) {
    child<VeyImageState>("Group/SetPanel/SettingBtn/Head/Kuang")
        .setStateIndexNoSetNative(LobbyBadges::frameTint(headFrame));
    if (headFrame_) headFrame_->node().destroy();
    headFrame_ = {};
    if (const Template* look = Res::getHeadFramePre(headFrame)) {
        Node& holder = child("Group/SetPanel/SettingBtn/Head/HeadTs");
        headFrame_ = Handle<ShowHeadFrame>(&look->instantiate(&holder).get<ShowHeadFrame>());
    }
    setShown("Group/SetPanel/SettingBtn/Head/HeadTs/Fish", !headFrame_);
    // The swap leaves the avatar to be set again, on the new widget as well as on the plain
    // picture.
    showAvatar(UserData::Manage().curHeadInfoIcon());
}

// The plain picture follows too: it is what shows for a frame without a widget of its own.
void UIMain::showAvatar(int avatarId) {
    if (headFrame_) headFrame_->showHeadInfo(avatarId, true);
    child<Image>("Group/SetPanel/SettingBtn/Head/HeadTs/Fish").setPicture(Res::getHeadInfoIcon(avatarId));
}

// Redraws the badges in one go. The subscriptions ask the same LobbyBadges functions for single
// changes, so a rule changed there holds in both places.
void UIMain::refreshBadges() {
    const UserData& user = UserData::Manage();
    setBadge(gold, LobbyBadges::gold());
    setBadge(gems, LobbyBadges::gems());
    setBadge(at(left, "MissionBtn"), LobbyBadges::tasks());
    if (GameConfig::IsHaveFestival) setBadge(at(right, "FestivalTaskBtn"), LobbyBadges::festivalTasks());
    setBadge(at(left, "SignBtn"), LobbyFlow::signInAllowed());
    setShown(at(drawer, "Floor/GuessBox"), user.playGameNumber() > 0);
    showGameBadges();
    setBadge(at(data, "AtlasBtn"), LobbyBadges::atlas());
    // Switches the effect off but leaves specialFishReplaced alone, so a pending lesson still
    // waits for the next talent to land.
    showFishShopEffect(false);
    setShown(at(bottom, "ShopBtn/Tips"), LobbyBadges::fishStore());
    setBadge(at(data, "HaveRank"), LobbyBadges::roadOfEvolution());
    // Goes out as an event, so that other listeners hear of the frame too; this window gets it
    // back through its own subscription to showHeadFrame.
    GameEvents::OnHeadFrameChange.raise(user.curHeadFrameIcon());
    showMaxLevel();
    setBadge("Group/SetPanel/SettingBtn/Red", LobbyBadges::settings());
    OnSubscribeChange();
    setBadge(at(right, "AdornBtn"), LobbyBadges::adornment());
}

// The drawer's badge speaks for both games while they are hidden inside it. With one free spin and
// no free guess, the raffle and the drawer light up and the guess button stays dark.
void UIMain::showGameBadges() {
    const bool spins = UIRaffle::FreeNumber() > 0;
    const bool guesses = UIGuess::FreeNumber() > 0;
    setBadge(raffleButton, spins);
    setBadge(guessButton, guesses);
    setBadge(drawerButton, spins || guesses);
    // The drawer's icon keeps moving while its button shows, to draw the eye to the games inside.
    rock(child(at(drawerButton, "Lucky_1")), true);
}

// The mode buttons themselves stay visible while locked; only their lock marks change. A press on
// a locked one is answered with a tip by onLive or onParty.
void UIMain::showModeButtons() {
    const UserData& user = UserData::Manage();
    setShown(at(modes, "LiveBtn/syrvive/LiveLock"), !user.alreadyLive());
    setShown(at(modes, "LiveBtn/NotOpen"), !user.alreadyLive());
    setShown(at(modes, "PartyBtn/NotOpen"), !user.alreadyParty());
    setBadge(at(modes, "LiveBtn"), LobbyBadges::survival());
    setBadge(at(modes, "PartyBtn"), LobbyBadges::party());
}

// Sets each button from the record instead of switching on just the new one, so it can run again
// at any time with the same result.
void UIMain::systemUnlock() {
    const UserData& user = UserData::Manage();
    setShown(at(left, "MissionBtn"), user.alreadyTask());
    setShown(at(left, "SignBtn"), user.alreadySign());
    setShown(at(left, "RankingBtn"), user.alreadyRanking());
    setShown(at(drawer, "Floor/LuckyBtn"), user.alreadyTurntable());
}

void UIMain::showAdorn() {
    setShown(at(right, "AdornBtn"), MyGlobal::getPlayerStarLevel() >= GameConfig::UnlcokAdornLevel);
}

void UIMain::showPassCheck() {
    const UserData& user = UserData::Manage();
    const std::string pass = at(data, "PassCheck");
    // Below the unlock level the festival tasks are hidden as well, even in a festival, and the
    // badges are not looked at.
    if (user.curremtMaxRoleId() < GameConfig::passCheckUnlockLevel) {
        setShown(pass, false);
        setShown(at(right, "FestivalTaskBtn"), false);
        return;
    }
    setBadge("Group/SetPanel/SettingBtn/Red", LobbyBadges::settings());
    setShown(pass, user.getIsShowPassCheck());
    setShown(at(right, "FestivalTaskBtn"), GameConfig::IsHaveFestival);
    setBadge(pass, LobbyBadges::pass());
    // There is one child per season, PassCheck1 to PassCheck4. In season 2 only PassCheck2 shows
    // and is drawn; a season outside that range would show none.
    for (int season = 1; season <= seasons; ++season) {
        const std::string badge = fmt::format("{}/PassCheck{}", pass, season);
        setShown(badge, season == user.curPassCheckSeason());
        if (season == user.curPassCheckSeason()) child<ShowMainPassCheck>(badge).ShowPassCheck();
    }
}

void UIMain::OnSubscribeChange() {
    const UserData& user = UserData::Manage();
    // No games played and level 1 hides the VIP button. One game, or level 2, is enough to bring
    // it up, unless VIP has been bought already.
    const bool newcomer = user.playGameNumber() <= 0 && user.curremtMaxRoleId() < firstLevelWithAtlas;
    setShown(at(right, "VIPBtn"), !newcomer && !user.isBuyVip());
}

void UIMain::OnRefreshGiftButton() {
    const UserData& user = UserData::Manage();
    setShown("FestivalEffect", GameConfig::IsHaveFestival);
    // Hidden at the start of each refresh; showLimitGift at the end may bring it back. The novice
    // button has to be settled before that call, because showLimitGift looks at whether it shows.
    setShown(at(right, "LimitGiftBtn"), false);
    if (GameConfig::IsHaveFestival) {
        // Ends the countdown for the festival: startTimer calls showLimitGift only while this is
        // set.
        clock_.isCounttimeToLimitGift = false;
        const bool taken = user.isBuyFestivalGift();
        setShown(at(right, "FestivalGiftBtn"), !taken);
        // The festival gift comes first and the novice gift follows once it is taken, so during a
        // festival the two do not show together.
        setShown(at(right, "NoviceGiftBtn"), taken && !user.haveNoviceGift());
        return;
    }
    setShown(at(right, "FestivalGiftBtn"), false);
    setShown(at(right, "NoviceGiftBtn"),
             MyGlobal::getSegmentLevel() < noviceGiftSegments && !user.haveNoviceGift() && user.playGameNumber() > 0);
    // The time the gift countdown has to catch up with: the last match's seconds once the login
    // flag is set, the time spent offline before that.
    const int elapsed =
        flow_.isFirstLogin ? LobbyClock::lastMatchSeconds() : static_cast<int>(UserData::Manage().OfflineRevenueTime());
    clock_.runLimitGift(elapsed);
    showLimitGift();
}

void UIMain::OnMainShowEffects(int effect, bool shown, int seconds) {
    if (effect == LobbyEffect::IncomeSpeedUp) {
        if (shown) {
            LobbyClock::startSpeedUp(seconds);
            setShown(speedUpEffect, true);
            setShown(at(speedUpEffect, "jinbi_chaping"), true);
            setShown(at(speedUpEffect, "jinbi"), false);
            // The launch part gives way to the lasting one after 1.5 seconds. The delayed step
            // touches only these two children, so it does not bring the effect back if the
            // speed-up was switched off in the meantime.
            after(launchName, launchSeconds, [this] {
                setShown(at(speedUpEffect, "jinbi_chaping"), false);
                setShown(at(speedUpEffect, "jinbi"), true);
            });
        } else {
            setShown(speedUpEffect, false);
        }
        // Runs after switching on and off alike, so the figure is read again once the state has
        // changed.
        showIncome();
    } else if (effect == LobbyEffect::BoxReward) {
        GameConfig::mainBoxRewardOn = shown;
        setShown("Group/MainEffects/BoxReward", shown);
    }
}

Vec3 UIMain::flyPoint(Vec3 uiWorld) {
    // (0, 0, 0) is the middle of the canvas; anything else is where a UI element stands.
    return uiWorld == Vec3(0) ? uiWorld : MyTools::screenToUi(uiWorld);
}

// Looked up for each flight and not stored, so the icons head for where the element stands now.
Vec3 UIMain::flyTarget(std::string_view path) const {
    return MyTools::screenToUi(child(path).position());
}

// Festival icons do not fly at all. Gold and diamonds flash the bar on landing, while pass and
// adornment icons have no arrival action, so landed stays empty for them. A kind not named here
// flies to the middle of the canvas, where end starts.
void UIMain::OnCanvasMainFlyImage(int kind, Vec3 start, bool playSound) {
    if (kind == FlyKind::Festival) return;
    Vec3 end(0);
    FlyImageManage::Arrival landed;
    if (kind == FlyKind::Gold || kind == FlyKind::Diamonds) {
        const bool isGold = kind == FlyKind::Gold;
        end = flyTarget(isGold ? at(gold, "GoldNumber") : at(gems, "GemNumber"));
        landed = [this, isGold, playSound] { GoldOrGemAddAnimation(isGold, playSound); };
    } else if (kind == FlyKind::Pass) {
        end = flyTarget(at(data, "PassCheck"));
    } else if (kind == FlyKind::AdornCoins) {
        end = flyTarget(at(right, "AdornBtn"));
    }
    FlyImageManage::Instance().dropMove(Res::getMoneyIcon(kind), barFlightSeconds, barIcons, flyPoint(start), end,
                                        landed, true);
}

// The counterpart for icons from the merge board: five instead of ten, and the landing sound is
// fixed on.
void UIMain::OnSendMainFlyImage(int kind, Vec3 start) {
    const Vec3 from = flyPoint(start);
    FlyImageManage& flights = FlyImageManage::Instance();
    if (kind == FlyKind::Gold || kind == FlyKind::Diamonds) {
        const bool isGold = kind == FlyKind::Gold;
        const Vec3 end = flyTarget(isGold ? at(gold, "GoldNumber") : at(gems, "GemNumber"));
        return flights.dropMove(
            Res::getMoneyIcon(kind), barFlightSeconds, boardIcons, from, end,
            [this, isGold] { GoldOrGemAddAnimation(isGold, true); }, true);
    }
    // Any other kind is a talent, which lands on the fish store.
    flights.dropMove(
        Res::getTalentIcon(kind, 1), barFlightSeconds, 1, from, flyTarget(at(bottom, "ShopBtn")),
        [this] { showFishShopEffect(true); }, false);
}

void UIMain::GoldOrGemAddAnimation(bool isGold, bool playSound) {
    Node& flash = child(at(isGold ? gold : gems, isGold ? "GoldEff" : "GemEff"));
    // Several flights may land close together. While one flash is on, a further one is dropped
    // along with its sound.
    if (flash.activeSelf()) return;
    Tween& tween = isGold ? goldFlash_ : gemFlash_;
    Tween& fade = isGold ? goldFade_ : gemFade_;
    // A finished flash leaves the picture at scale 2 and opacity 0.7. Stopping both tweens and
    // setting scale and colour back makes the next one start from the same look.
    tween.kill();
    fade.kill();
    Image& picture = flash.get<Image>();
    flash.setLocalScale(1);
    picture.setColor(Color::white());
    flash.setActive(true);
    // It swells and dims at once, a burst of light where the coins land.
    fade = Tween::color(picture, Color::white().withAlpha(flashOpacity), flashSeconds);
    // The callback holds a reference to the node, which must therefore last as long as the tween,
    // 0.08 seconds.
    tween = Tween::scale(flash, flashScale, flashSeconds).onComplete([&flash, playSound] {
        flash.setActive(false);
        if (playSound) SoundManager::Manage().playEffect(SoundName::GetGold);
    });
}

void UIMain::showFishShopEffect(bool shown) {
    setShown(at(bottom, "ShopBtn/shengji_lvse"), shown);
    if (shown && GameConfig::specialFishReplaced) {
        // Lowered before the lesson is tried, so one replaced fish asks for it once.
        GameConfig::specialFishReplaced = false;
        GuideManage::Instance().TryDoGuide(specialFishGuide, false);
    }
}

void UIMain::OnSystemUnlockFlyImage(int system) {
    struct Unlock {
        int system;
        // Kept apart from the system number, since neither follows from the other: system 17 uses
        // picture 16, but system 20 uses picture 17.
        int picture;
        std::string target;
    };
    // Where each system's picture lands: the box its button sits in, which the refresh has just filled.
    static const std::vector<Unlock> unlocks = {
        {1, 0, std::string(left)},     {2, 1, std::string(left)},      {3, 2, at(bottom, "ShopBtn")},
        {4, 3, std::string(left)},     {5, 4, at(drawer, "Floor")},    {6, 5, at(modes, "LiveBtn")},
        {7, 6, at(modes, "PartyBtn")}, {10, 9, std::string(modes)},    {11, 10, std::string(modes)},
        {12, 11, std::string(modes)},  {13, 12, at(data, "HaveRank")}, {17, 16, "Group/ComposePanel"},
        {20, 17, std::string(modes)},
    };
    const auto unlock = std::ranges::find(unlocks, system, &Unlock::system);
    // A system without a row still refreshes the buttons, just without a picture in flight.
    if (unlock == unlocks.end()) return systemUnlock();
    // The fish store's button appears only when its picture lands, and brings the talent lesson.
    FlyImageManage::Arrival landed;
    if (system == storeSystem) {
        landed = [this] {
            systemUnlock();
            GuideManage::Instance().TryDoGuide(talentGuide, false);
        };
    } else {
        systemUnlock();
    }
    FlyImageManage::Instance().moveTo(Res::GetRewardIcon(unlock->picture), unlockFlightSeconds, 1, unlockStart,
                                      flyTarget(unlock->target), landed, false, false);
}

void UIMain::OnUIMianFade(float target) {
    // There is no in-between: 0.9 and above gives full opacity and anything lower hides the group,
    // so 0.5 acts like 0.
    group_->setOpacity(target >= 0.9f ? 1 : 0);
    // Left alone while no speed-up runs, so a fade back in does not switch on an idle effect.
    if (GameConfig::mainIncomeSpeedUpOn) setShown(at(speedUpEffect, "jinbi"), GameConfig::isMainTipsOpen);
}

void UIMain::OnClcikMinGame() {
    // The drawer unrolls sideways from its button; closing plays the same roll backwards from fully open, then puts
    // the empty drawer away.
    Node& tray = child(drawer);
    // A press in the middle of a roll cuts it short. The scale is then set to the end from which
    // the new roll starts, so the tray jumps there first.
    drawerRoll_.kill();
    tray.setActive(true);
    if (isMinOpen_) {
        tray.setLocalScale(drawerRolledUp);
        drawerRoll_ = Tween::scale(tray, Vec3(1), drawerSeconds);
    } else {
        tray.setLocalScale(1);
        drawerRoll_ = Tween::scale(tray, drawerRolledUp, drawerSeconds).onComplete([&tray] { tray.setActive(false); });
    }
    // After a show the first press finds true, unrolls the drawer and leaves false; the second
    // rolls it up and leaves true again.
    isMinOpen_ = !isMinOpen_;
}

// Both the mode buttons and the OnStartGame event come through here. The board deals with its
// boxes first, then the lobby closes, and only then does flow_ start the match.
void UIMain::onStartGame(int type) {
    cancel(tickName);
    if (LobbyBoard* board = LobbyBoard::current()) board->checkGotoGameHaveBox();
    close();
    flow_.startMatch(type);
    SoundManager::Manage().stopBGM();
}

// Goes by the last known connection state without a new check: offline, the network panel comes up
// and no match starts.
void UIMain::onFight() {
    if (!GameConfig::IsNetworkSuccess) return ShowNetwork(false);
    onStartGame(MatchType::Battle);
}

void UIMain::onLive() {
    if (!GameConfig::IsNetworkSuccess) return ShowNetwork(false);
    if (UserData::Manage().alreadyLive()) return onStartGame(MatchType::Survival);
    MyTools::sendGaomeTips("ui_Prompt_2");
}

void UIMain::onParty() {
    if (!GameConfig::IsNetworkSuccess) return ShowNetwork(false);
    // Tested before the settlement, so a player without the mode does not reach the league logic.
    if (!UserData::Manage().alreadyParty()) return MyTools::sendGaomeTips("ui_Prompt_3");
    // A league may end while the game runs: it is settled here, so the player claims its reward rather than playing
    // on in a league that is over.
    MyPartyLogic::OnPartySettlement();
    // Read after the settlement, which may have just produced the reward.
    if (UserData::Manage().uDPartyReward().ticketType != 0) {
        // The league's reward is claimed first; the next press enters.
        MyPartyLogic::OnGrantPartyReward();
        MyPartyLogic::clearPartyRankData();
        return;
    }
    open(UserData::Manage().partyEnrollType() > 0 ? "UIPartyShow" : "UICompete");
}

void UIMain::OnClickGold() {
    if (LobbyBadges::goldOpensOffline()) Screens::current().showOfflineIncome();
}

// Timers are zeroed after the tick is cancelled, so no further tick counts on from the old values.
// The board is cleared before the window closes.
void UIMain::clearUiMain() {
    cancel(tickName);
    if (LobbyBoard* board = LobbyBoard::current()) board->refreshClear();
    close();
    clock_.treasureBoxTimer = 0;
    GameConfig::ordinaryBoxTime = 0;
    GameConfig::specialBoxTime = 0;
    GameConfig::treasureBoxTime = 0;
}

// A failure puts the panel back to its question view, because OnClickAgain may have left the
// loading view up. On success hiding the whole panel is enough, as the next failure resets the
// inside.
void UIMain::ShowNetwork(bool isSuccess) {
    if (!isSuccess) {
        setShown("NoNetwork/Assess", true);
        setShown("NoNetwork/NetworkLoad", false);
    }
    setShown("NoNetwork", !isSuccess);
}

// The loading view goes up before the check begins, so that ShowNetwork, called with the outcome,
// has the last word.
void UIMain::OnClickAgain() {
    setShown("NoNetwork", true);
    setShown("NoNetwork/Assess", false);
    setShown("NoNetwork/NetworkLoad", true);
    MyGlobal::CheckNetwork();
}

// A path without a RedPoint child is skipped quietly. An icon named in movingIcons is fetched
// through child instead, so it has to exist. With signButton and true, SignBtn/RedPoint shows and
// SignBtn/Sign_1 starts to rock; gold has no entry, so only its dot changes.
void UIMain::setBadge(std::string_view path, bool shown) {
    const std::string badge = at(path, "RedPoint");
    if (Node* found = node().find(badge)) found->setActive(shown);
    const auto moving = std::ranges::find(movingIcons, path, &MovingIcon::button);
    if (moving != std::end(movingIcons)) rock(child(at(path, moving->icon)), shown);
}

// Keeps one tween per icon path, so repeated calls for an icon meet the same one; the first call
// creates it empty.
void UIMain::rock(Node& icon, bool moving) {
    Tween& tween = rocking_[icon.path()];
    // Leaves an icon that is already in the wanted state alone, or every badge refresh would start
    // its swing over.
    if (moving == tween.playing()) return;
    tween.kill();
    // Starting at -8 lets the first stretch cover the whole arc to 8. An icon that stops is set
    // upright.
    icon.setLocalEuler(Vec3(0, 0, moving ? -rockDegrees : 0));
    if (moving) {
        tween = Tween::localRotate(icon, Vec3(0, 0, rockDegrees), rockSeconds)
                    .ease(Ease::InOutSine)
                    .loops(Tween::forever, LoopStyle::BackAndForth);
    }
}

void UIMain::setShown(std::string_view path, bool shown) {
    child(path).setActive(shown);
}

bool UIMain::isShown(std::string_view path) const {
    return child(path).activeSelf();
}

void UIMain::setText(std::string_view path, std::string text) {
    child<Label>(path).setText(std::move(text));
}

// If no window is found under the name, the press has no effect.
void UIMain::open(const std::string& windowClass) {
    if (UIWindow* window = WindowManage::Instance().getWindow(windowClass)) window->show();
}
