#include "app/AppScreens.h"

#include "app/Loading.h"
#include "battle/UIBattle.h"
#include "framework/windows/WindowManage.h"
#include "ui/lobby/LobbyFlow.h"
#include "ui/lobby/UIMain.h"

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

void AppScreens::showOfflineIncome() {}

void AppScreens::showSignIn() {}

void AppScreens::showVipOffer() {}

void AppScreens::showSvipOffer() {}

void AppScreens::showFestivalOffer() {}

void AppScreens::showTalentStore() {}

void AppScreens::showPassTrackChooser() {}

void AppScreens::showPassOffer(int /*season*/, int /*track*/) {}

void AppScreens::showGuide(const DGuide& /*step*/, bool /*tapAnywhere*/) {}

void AppScreens::closeGuide() {}

void AppScreens::showcaseFish(int /*fishId*/) {}

void AppScreens::setShowcaseVisible(bool /*visible*/) {}

void AppScreens::showcaseHeaddress(int /*id*/) {}

void AppScreens::showcasePendant(int /*id*/) {}

void AppScreens::showcaseTrailing(int /*id*/) {}

void AppScreens::showBattleMode(bool show) {
    if (UIBattle* battle = WindowManage::Instance().getWindow<UIBattle>()) battle->HideMode(show);
}

void AppScreens::showContinue() {}

void AppScreens::showRevive() {}

void AppScreens::showPartyRevive(int /*revivesLeft*/) {}

void AppScreens::showSettlement(int /*type*/, int /*rank*/, int /*extra*/) {}

void AppScreens::showSurvivalResult() {}

void AppScreens::showPartyResult() {}

void AppScreens::showCarnivalResult() {}
