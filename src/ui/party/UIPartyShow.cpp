/*
 * Runs the party lobby from its opening to either the return to the main lobby or the start of a
 * match. show resets what the last launch left behind, switches off the main lobby's parts, puts
 * the fish on the stage and starts a countdown. OnClickStart slides both halves of the window away
 * and raises the launch event with step 0; the stage answers with step 1, and OnHarpoonsStart then
 * closes the windows and asks for the match. launching_ ties these steps together and blocks the
 * buttons meanwhile.
 */
#include "ui/party/UIPartyShow.h"

#include <fmt/format.h>
#include <algorithm>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/UserData.h"
#include "game/rules/ItemId.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"
#include "ui/party/ShowEquip.h"
#include "ui/party/UIHorn.h"
#include "ui/party/UIPartyExplain.h"
#include "ui/popups/UIItemShow.h"
#include "ui/showcase/FishModel.h"

REGISTER_COMPONENT(UIPartyShow);

namespace {

constexpr const char* countdown = "PartyCountdown";
constexpr const char* top = "Bg/Top";
constexpr const char* bottom = "Bg/Bottom";
constexpr int tiers = 3;
constexpr int launchStep = 0;
constexpr int launchDone = 1;
constexpr float lobbyFadeOut = 0;
constexpr float lobbyFadeIn = 1;

}  // namespace

void UIPartyShow::init() {
    UIWindow::init();
    onClick("Bg/Top/closeBtn", [this] { OnClickClose(); });
    onClick("Bg/Top/RewardBtn", [this] { OnClickReward(); });
    onClick("Bg/Top/RankBtn", [this] { OnClickRank(); });
    onClick("Bg/Bottom/StartBtn", [this] { OnClickStart(); });
    onClick("Bg/Bottom/WeaponBtn", [this] { OnClickHorn(); });
    GameEvents::OnHarpoonsStart.subscribe(this, &UIPartyShow::OnHarpoonsStart);
    GameEvents::OnCheckHornChange.subscribe(this, &UIPartyShow::OnCheckHornChange);
    GameEvents::OnHornRedChange.subscribe(this, &UIPartyShow::OnHornRedChange);
}

void UIPartyShow::show() {
    if (!isInit()) init();
    // Running the rest on a window already up would bring the halves back in the middle of a
    // launch and allow a second one.
    if (IsShow()) return;
    UserData& user = UserData::Manage();
    // The last launch slid both halves away, so they are put back at 0 before the window appears.
    for (const char* half : {top, bottom}) {
        Node& part = node().child(half);
        Tween::killAll(part);
        part.setAnchoredPosition(Vec2(0));
    }
    launching_ = false;
    GameConfig::pushPassCheckBuy = true;
    // Comes before showScores, which reads the player's place and the rank list.
    MyPartyLogic::RefreshPartyRank();

    UIWindow::show();
    GameEvents::OnShowPartyMoney.raise(true, true);
    // What is switched off from here to the fade is switched on again in OnClickClose, so a change
    // here needs its counterpart there.
    GameEvents::OnOpenRoad.raise(false);
    if (FishModel* showcase = FishModel::Instance()) showcase->ShowOrHideFish(false);
    GameConfig::isMainTipsOpen = false;
    GameEvents::DoUIMianFade.raise(lobbyFadeOut);

    OnHornRedChange();
    node().child("Bg/Bottom/StartBtn/RedPoint").setActive(!user.dailyGotoParty());
    if (ShowEquip* stage = ShowEquip::Instance()) stage->Show(user.currentRoleId());
    for (int tier = 1; tier <= tiers; ++tier) {
        node().child(fmt::format("Bg/Top/Title/TitleIcons/{}", tier)).setActive(user.partyEnrollType() == tier);
    }
    showScores();

    // Cancels a countdown still running, since two of them would take off two seconds each second.
    stopCountdown();
    // A settlement time already past gives 0: 90 seconds ahead gives 90, 20 seconds ago gives 0
    // and not -20. The limit is applied in 64 bits, before the value is narrowed to int.
    surplusTime_ = static_cast<int>(std::max<std::int64_t>(user.partySettlementTime() - WallClock::unixSeconds(), 0));
    // Writes the time at once, so the label does not show an old value until the timer first
    // fires.
    tick();
    every(countdown, 1, 1, [this] { tick(); });

    if (GameConfig::thisGameFestival > 0) {
        const int festival = GameConfig::thisGameFestival;
        // Cleared before the popup opens, so the same festival items are not shown again at the
        // next show.
        GameConfig::thisGameFestival = 0;
        if (UIItemShow* items = WindowManage::Instance().getWindow<UIItemShow>())
            items->Show(ItemId::FestivalItems, festival, "", nullptr);
    }
}

void UIPartyShow::showScores() {
    UserData& user = UserData::Manage();
    node().child<LocalizationConfig>("Bg/Bottom/AllScore").SetKey("ui_party_7", {user.partyHarpoonsScore()});
    node().child<LocalizationConfig>("Bg/Bottom/TranscendScore").SetKey("ui_party_8", {transcendScore()});
}

// Places count from 1, so place 3 reads entry 2 of the list. Having no place, or one past the end
// of the list, gives 0.
int UIPartyShow::transcendScore() {
    const int place = MyPartyLogic::getPlayerPartyRank();
    if (place < 1) return 0;
    const auto& ranks = UserData::Manage().uDPartyRanks();
    return place - 1 < static_cast<int>(ranks.size()) ? ranks[place - 1].partyScore : 0;
}

void UIPartyShow::tick() {
    // Once the season is over the time stays at zero until the league settles.
    const std::string text = MyTools::showHourFenSec(surplusTime_, true);
    // Taken off after the text is made, so an opening value of 90 is shown as 90 and the next tick
    // shows 89.
    surplusTime_ = std::max(surplusTime_ - 1, 0);
    node().child<LocalizationConfig>("Bg/Top/Counttime").SetKey("ui_party_5", {text});
    GameEvents::OnPartyShowTime.raise(text);
}

void UIPartyShow::stopCountdown() {
    cancel(countdown);
}

// Stops the timer also when the window is switched off by some way other than its own buttons.
void UIPartyShow::onDisable() {
    stopCountdown();
}

void UIPartyShow::OnClickStart() {
    // One launch a show: a second press would start a second match and spend its start twice.
    if (!IsShow() || launching_) return;
    launching_ = true;
    SoundManager::Manage().playEffect(SoundName::PartyLaunch);
    if (ShowEquip* stage = ShowEquip::Instance()) stage->showEffect();
    Tween::anchoredMove(node().child(top), Axis::Y, slideDistance, slideSeconds);
    // Only this slide carries the callback; both take the same time, so the top half is away as
    // well when it runs.
    Tween::anchoredMove(node().child(bottom), Axis::Y, -slideDistance, slideSeconds).onComplete([this] {
        GameEvents::OnHarpoonsStart.raise(launchStep);
        // Without a stage nothing would answer; the launch goes on as if the fish had swum off.
        if (!ShowEquip::Instance() || !ShowEquip::Instance()->curActor()) OnHarpoonsStart(launchDone);
    });
}

// Hears the step 0 raised by this window as well as the stage's answer, and acts only on the
// answer. A step 1 that arrives without a launch begun here starts no match.
void UIPartyShow::OnHarpoonsStart(int step) {
    if (step != launchDone || !IsShow() || !launching_) return;
    // Set before the start event goes out, so whatever answers it already finds the party mode on.
    GameConfig::isPartyHarpoonsModel = true;
    GameEvents::OnShowPartyMoney.raise(false, false);
    stopCountdown();
    closeOpenedWindows();
    // Once the window is closed, a further step 1 is turned away by the IsShow check above.
    close();
    GameEvents::OnStartGame.raise(MatchType::Party);
}

void UIPartyShow::OnClickClose() {
    // There is no way back once a launch has begun, or the main lobby would return while the match
    // is still on its way.
    if (!IsShow() || launching_) return;
    GameEvents::OnShowPartyMoney.raise(true, false);
    stopCountdown();
    close();
    GameEvents::OnOpenRoad.raise(true);
    GameConfig::isMainTipsOpen = true;
    GameEvents::DoUIMianFade.raise(lobbyFadeIn);
    if (ShowEquip* stage = ShowEquip::Instance()) stage->ShowOrHideFish(false);
    if (FishModel* showcase = FishModel::Instance()) showcase->ShowOrHideFish(true);
}

void UIPartyShow::closeOpenedWindows() {
    // Whatever the party lobby opened belongs over it, never over the match it starts.
    static constexpr std::string_view opensHere[] = {"UIPartyExplain", "UIHorn", "UIPartyRank"};
    // A copy, because closing a window may change the stack while the loop is walking it.
    const std::vector<Handle<UIWindow>> stack = WindowManage::Instance().showStack();
    for (const Handle<UIWindow>& entry : stack) {
        UIWindow* opened = entry.get();
        if (!opened || !opened->IsShow()) continue;
        // typeid on the dereferenced pointer gives the window's own class rather than UIWindow,
        // and the result is compared with the names listed above.
        const std::string windowClass = WindowManage::windowClassOf(typeName(typeid(*opened)));
        if (std::ranges::find(opensHere, windowClass) != std::end(opensHere)) opened->close();
    }
}

void UIPartyShow::OnClickReward() {
    if (launching_) return;
    if (UIPartyExplain* table = WindowManage::Instance().getWindow<UIPartyExplain>()) table->Show(true);
}

void UIPartyShow::OnClickHorn() {
    if (launching_) return;
    if (UIHorn* horns = WindowManage::Instance().getWindow<UIHorn>()) horns->show();
}

void UIPartyShow::OnClickRank() {
    if (launching_) return;
    if (UIWindow* rank = WindowManage::Instance().getWindow("UIPartyRank")) rank->show();
}

void UIPartyShow::OnCheckHornChange(int /*hornId*/) {
    // Show reads the weapon in use each time, so showing the same fish again puts the newly picked
    // weapon on it without loading the model anew.
    if (ShowEquip* stage = ShowEquip::Instance()) stage->Show(UserData::Manage().currentRoleId());
}

void UIPartyShow::OnHornRedChange() {
    if (!isInit()) return;
    node().child("Bg/Bottom/WeaponBtn/RedPoint").setActive(MyGlobal::getHaveHornCanGet(false));
}
