#include "app/AppScreens.h"

#include "app/Loading.h"
#include "battle/UIBattle.h"
#include "battle/results/UIContinue.h"
#include "battle/results/UIRevive.h"
#include "battle/results/UISettlement.h"
#include "engine/core/MainThread.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "ui/lobby/LobbyFlow.h"
#include "ui/lobby/UIMain.h"
#include "ui/lobby/UIOffLine.h"
#include "ui/store/UIFishStore.h"

void AppScreens::showLobby() {
    LobbyFlow::loadMap = [](int mapId) { Loading::load()->loadMap(mapId); };
    if (UIMain* lobby = WindowManage::Instance().getWindow<UIMain>()) lobby->show();
}

void AppScreens::showBattle(int matchType) {
    UIBattle::loadMap = [](int mapId) { Loading::load()->loadMap(mapId); };
    if (UIBattle* battle = WindowManage::Instance().getWindow<UIBattle>()) battle->Show(matchType);
}

void AppScreens::runHeldPerks() {}

void AppScreens::showItems(const PropInfo& /*items*/, std::function<void()> /*onClose*/) {}

void AppScreens::showNewFish(bool /*clearQueue*/, int /*fishId*/, const std::string& /*skin*/) {}

void AppScreens::showRewardPopup(int /*popupId*/) {}

void AppScreens::showHeadFrame(int /*frameId*/) {}

void AppScreens::showPassHeadFrame(int /*frameId*/) {}

void AppScreens::showAdornment(int /*adornId*/) {}

void AppScreens::showCompensation() {}

void AppScreens::showOfflineIncome() {
    if (UIOffLine* window = WindowManage::Instance().getWindow<UIOffLine>()) window->show();
}

void AppScreens::showSignIn() {}

void AppScreens::showVipOffer() {}

void AppScreens::showSvipOffer() {}

void AppScreens::showFestivalOffer() {}

void AppScreens::showTalentStore() {
    if (UIFishStore* store = WindowManage::Instance().getWindow<UIFishStore>()) store->Show(0, 0, true);
}

void AppScreens::showPassTrackChooser() {}

void AppScreens::showPassOffer(int /*season*/, int /*track*/) {}

void AppScreens::showGuide(const DGuide& /*step*/, bool /*tapAnywhere*/) {
    // There is no tutorial overlay yet. So that a new player's first match does not wait for a lesson nobody shows,
    // the step lets go of the game at the next frame; it is not marked done, so the lesson is still given once the
    // overlay exists.
    MainThread::post([] {
        GameConfig::isGuideShow = false;
        if (!GameEvents::OnGuideOverStartGame.empty()) GameEvents::OnGuideOverStartGame.raise();
    });
}

void AppScreens::closeGuide() {}

void AppScreens::showcaseFish(int /*fishId*/) {}

void AppScreens::setShowcaseVisible(bool /*visible*/) {}

void AppScreens::showcaseHeaddress(int /*id*/) {}

void AppScreens::showcasePendant(int /*id*/) {}

void AppScreens::showcaseTrailing(int /*id*/) {}

void AppScreens::showBattleMode(bool show) {
    if (UIBattle* battle = WindowManage::Instance().getWindow<UIBattle>()) battle->HideMode(show);
}

void AppScreens::showRevive() {
    if (UIRevive* offer = WindowManage::Instance().getWindow<UIRevive>()) offer->Show();
}

void AppScreens::showOvertime() {
    if (UIContinue* offer = WindowManage::Instance().getWindow<UIContinue>()) offer->Show();
}

void AppScreens::showPartyRevive(int /*revivesLeft*/) {}

void AppScreens::showSettlement(int type, int rank, int extra) {
    if (UISettlement* settlement = WindowManage::Instance().getWindow<UISettlement>())
        settlement->Show(type, rank, extra != 0);
}

void AppScreens::showSurvivalResult() {}

void AppScreens::showPartyResult() {}

void AppScreens::showCarnivalResult() {}
