#include "ui/partyresult/UIPartyOver.h"

#include "battle/UIBattle.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"
#include "services/adverts/AfterVideo.h"

REGISTER_COMPONENT(UIPartyOver);

namespace {

constexpr const char* recordPath = "Window/Stats/Score/NewRecord";
constexpr int goldDigits = 4;
constexpr int videoMultiplier = 2;

}  // namespace

int UIPartyOver::cupsFor(int place) {
    constexpr int podium = 3;
    return place >= 1 && place <= podium ? podium + 1 - place : 0;
}

int UIPartyOver::medalFor(int place) {
    return place >= 1 && place < medalStates ? place - 1 : medalStates - 1;
}

void UIPartyOver::fields(Fields& fields) {
    UIWindow::fields(fields);
    fields("LimitValue", LimitValue);
}

void UIPartyOver::init() {
    UIWindow::init();
    NoStack = true;
    onClick("Window/closeBtn", [this] { OnClickGoon(); });
    onClick("Window/goonBtn", [this] { OnClickDouble(); });
    onClick("Window/AgainBtn", [this] { OnClickAgain(); });
}

void UIPartyOver::show() {
    int place = medalStates;
    int score = 0;
    if (RoleManage* roles = RoleManage::Instance()) {
        // By life, the score breaking ties.
        place = roles->getPlayerRank(false);
        if (roles->MyControlPlayer) score = roles->MyControlPlayer->volume();
    }
    showResult(place, score);
}

void UIPartyOver::showResult(int place, int score) {
    if (!isInit()) init();
    endMatch();
    left_ = false;
    videoAsked_ = false;
    doubled_ = false;
    showPlace(place);
    // A league whose end passed during the game is settled first, by the ladder as it stood then: a match played
    // after the end climbs no frozen ladder towards a better reward.
    MyPartyLogic::OnPartySettlement();
    countScore(score);
    payCups(place);
    payGold();
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child("Window/goonBtn/icon_1").setActive(!noAds);
    node().child("Window/goonBtn/icon_2").setActive(noAds);
    node().child("Window/goonBtn").setActive(true);
    node().child("Window/AgainBtn").setActive(true);
    showHornProgress();
    MyPartyLogic::RefreshMyPartyRank();
    UIWindow::show();
    countMatch();
}

void UIPartyOver::endMatch() {
    MyGlobal::showInterAd();
    GameEvents::OnSlowRun.raise(false);
    GameConfig::OnGameOver = true;
    // Nothing of the match may go on behind the result: the clock would open it again, a revive offer would pay.
    GameConfig::GameOngoing = false;
    GameEvents::OnOverOpen.raise();
    SoundManager::Manage().stopBGM();
    MyGlobal::StopStripAudioSource();
    GameConfig::isPartyHarpoonsModel = false;
    node().child("Window/HornUnit/FullEffect").setActive(false);
    node().child("Window/HornUnit/FullOverEffect").setActive(false);
}

void UIPartyOver::showPlace(int place) {
    node().child<VeyImageState>("Window/rankIcon").setStateIndex(medalFor(place));
    node().child<Label>("Window/rankIcon/ranknumber").setText(std::to_string(place));
}

void UIPartyOver::countScore(int score) {
    UserData& user = UserData::Manage();
    const int kills = GameConfig::thisGameKillEnemyNumber;
    node().child<Label>("Window/Stats/Kills/killNumber").setText(std::to_string(kills));
    // The rivals of the next party match play by how this one went.
    user.setPartyDifficulty(kills);
    node().child<Label>("Window/Stats/Score/scoreNumber").setText(std::to_string(score));
    user.setPartyHarpoonsScore(user.partyHarpoonsScore() + score);
    Node& mark = node().child(recordPath);
    recordTween_.kill();
    if (score <= user.partyOnceMaxScore()) {
        mark.setActive(false);
        return;
    }
    user.setPartyOnceMaxScore(score);
    mark.setActive(true);
    mark.setLocalScale(0);
    recordTween_ = Tween::scale(mark, recordScale, recordGrowSeconds).onComplete([this] {
        recordTween_ = Tween::scale(node().child(recordPath), 1, recordSettleSeconds).ease(Ease::OutBack);
    });
}

void UIPartyOver::payCups(int place) {
    cupNumber_ = cupsFor(place);
    node().child<Label>("Window/Rewards/Cups/cupNumberText").setText(std::to_string(cupNumber_));
    UserData& user = UserData::Manage();
    user.setPartyMoney(user.partyMoney() + cupNumber_);
}

void UIPartyOver::payGold() {
    // Every result starts from nothing, so no earlier match's gold is shown, paid or doubled again.
    curIncome_ = BigInt();
    const BigInt& perSecond = GameConfig::allPerSecondIncome;
    Label& text = node().child<Label>("Window/Rewards/Gold/goldNumber");
    if (perSecond <= BigInt()) {
        text.setText("0");
        return;
    }
    curIncome_ = perSecond * GameConfig::battleThisGameTime + perSecond * GameConfig::thisGameKillEnemyNumber;
    text.setText(MyTools::GetUnitText(curIncome_, goldDigits));
    UserData& user = UserData::Manage();
    user.setMoney(user.money() + curIncome_);
}

void UIPartyOver::countMatch() {
    UserData& user = UserData::Manage();
    user.setPartyHarpoonsNumber(user.partyHarpoonsNumber() + 1);
    MyGlobal::setTaskProgress(TaskType::PartyMatches, user.partyHarpoonsNumber());
    MyGlobal::setTaskProgress(TaskType::PartyKills, GameConfig::thisGameKillEnemyNumber);
}

void UIPartyOver::OnClickDouble() {
    // A video still unanswered (the revive's, say) would swallow this request and leave the ways out locked.
    if (left_ || videoAsked_ || doubled_ || !IsShow() || isVideoPending()) return;
    videoAsked_ = true;
    UserData::Manage().Save();
    afterVideo(
        this, "Party_Double",
        [this] {
            videoAsked_ = false;
            if (!left_) doubled();
        },
        [this] { videoAsked_ = false; });
}

void UIPartyOver::doubled() {
    doubled_ = true;
    node().child("Window/goonBtn").setActive(false);
    UserData& user = UserData::Manage();
    user.setPartyMoney(user.partyMoney() + cupNumber_);
    user.setMoney(user.money() + curIncome_);
    node().child<Label>("Window/Rewards/Cups/cupNumberText").setText(std::to_string(cupNumber_ * videoMultiplier));
    Label& gold = node().child<Label>("Window/Rewards/Gold/goldNumber");
    gold.setText(curIncome_ <= BigInt() ? "0" : MyTools::GetUnitText(curIncome_ * videoMultiplier, goldDigits));
}

bool UIPartyOver::leave() {
    // Once the video is asked for, its answer comes first.
    if (left_ || videoAsked_ || !IsShow()) return false;
    left_ = true;
    GameEvents::OnGameOver.raise();
    close();
    return true;
}

void UIPartyOver::OnClickGoon() {
    if (!leave()) return;
    // The lobby opens the party lobby again when it sees a party match come home.
    if (UIBattle::loadMap) UIBattle::loadMap(lobbyMap);
}

void UIPartyOver::OnClickAgain() {
    if (!leave()) return;
    GameConfig::isPartyHarpoonsModel = true;
    GameEvents::OnShowPartyMoney.raise(false, false);
    GameEvents::OnStartGame.raise(partyMatch);
}

void UIPartyOver::onDisable() {
    UIWindow::onDisable();
    cancelTimers();
}
