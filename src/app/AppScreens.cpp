/*
 * Turns the requests of the game's rules into calls on concrete windows, so that the rules need to
 * know only the Screens interface. Most methods ask WindowManage for a window by its type and show
 * it with the arguments given; the showcase methods go to FishModel instead, and a few others to
 * RoleManage or GameOffers. A missing window or showcase makes the request a silent no-op, and
 * since nothing is returned, the caller isn't told. Methods whose windows lead on to another map
 * first set a static loadMap hook, which ties those windows to Loading.
 */
#include "app/AppScreens.h"

#include <utility>

#include "app/Loading.h"
#include "battle/UIBattle.h"
#include "battle/results/UICarnivalOver.h"
#include "battle/results/UIContinue.h"
#include "battle/results/UILiveOver.h"
#include "battle/results/UIRevive.h"
#include "battle/results/UISettlement.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/MainThread.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/offers/GameOffers.h"
#include "ui/adorn/UIGetAdorn.h"
#include "ui/avatars/UIHeadReward.h"
#include "ui/guide/UIGuide.h"
#include "ui/lobby/LobbyFlow.h"
#include "ui/lobby/UIFeedback.h"
#include "ui/lobby/UIMain.h"
#include "ui/lobby/UIOffLine.h"
#include "ui/offers/UIBuyPassCheck1.h"
#include "ui/offers/UIBuyPassCheck2.h"
#include "ui/offers/UIBuyPassCheck3.h"
#include "ui/offers/UIBuyPassCheck4.h"
#include "ui/offers/UIFestivalPush.h"
#include "ui/offers/UINewSVIP.h"
#include "ui/offers/UINewVIP.h"
#include "ui/offers/UIPassCheckChange.h"
#include "ui/partyresult/UIPartyOver.h"
#include "ui/partyresult/UIPartyRevive.h"
#include "ui/pass/UIPassCheck.h"
#include "ui/popups/UICompensate.h"
#include "ui/popups/UIGetFish.h"
#include "ui/popups/UIItemShow.h"
#include "ui/popups/UIReward.h"
#include "ui/showcase/FishModel.h"
#include "ui/store/UIFishStore.h"
#include "ui/tasks/UISign.h"

void AppScreens::showLobby() {
    // Set before the lobby is shown, so the hook is in place for whatever the lobby does next.
    // Loading::load() runs when a map is asked for, not here, so no Loading object is captured
    // that could go stale.
    LobbyFlow::loadMap = [](int mapId) { Loading::load()->loadMap(mapId); };
    if (UIMain* lobby = WindowManage::Instance().getWindow<UIMain>()) lobby->show();
}

void AppScreens::showBattle(int matchType) {
    // This hook is static and shared: showSurvivalResult and showPartyResult assign an equivalent
    // one, so it makes no difference which of the three ran last. It is set even if the battle
    // window turns out to be missing.
    UIBattle::loadMap = [](int mapId) { Loading::load()->loadMap(mapId); };
    if (UIBattle* battle = WindowManage::Instance().getWindow<UIBattle>()) battle->Show(matchType);
}

void AppScreens::runHeldPerks() {
    // There is no null check here, unlike for the showcase and the roles, so GameOffers must have
    // its instance by the time this is called.
    GameOffers::Instance()->RunHeldPerks();
}

void AppScreens::showItems(const PropInfo& items, std::function<void()> onClose) {
    // The callback is moved into the window only if there is one. Otherwise it is destroyed on
    // return without being called, so nothing essential should depend on onClose alone.
    if (UIItemShow* list = WindowManage::Instance().getWindow<UIItemShow>())
        list->Show(items.rewardIds, items.rewardAmount, {}, false, false, std::move(onClose));
}

void AppScreens::showNewFish(bool clearQueue, int fishId, const std::string& skin) {
    if (UIGetFish* window = WindowManage::Instance().getWindow<UIGetFish>()) window->Show(clearQueue, fishId, skin);
}

void AppScreens::showRewardPopup(int popupId) {
    if (UIReward* popup = WindowManage::Instance().getWindow<UIReward>()) popup->Show(popupId);
}

void AppScreens::showHeadFrame(int frameId) {
    if (UIHeadReward* popup = WindowManage::Instance().getWindow<UIHeadReward>()) popup->ShowHead(frameId, false);
}

void AppScreens::showPassHeadFrame(int frameId) {
    // The pass window presents this frame itself, whereas showHeadFrame uses the separate
    // UIHeadReward popup. The pass window is therefore the one that has to be available.
    if (UIPassCheck* pass = WindowManage::Instance().getWindow<UIPassCheck>()) pass->showGetHeadFrame(frameId);
}

void AppScreens::showAdornment(int adornId) {
    if (UIGetAdorn* popup = WindowManage::Instance().getWindow<UIGetAdorn>()) popup->Show(adornId);
}

void AppScreens::showCompensation() {
    if (UICompensate* window = WindowManage::Instance().getWindow<UICompensate>()) window->show();
}

void AppScreens::showOfflineIncome() {
    if (UIOffLine* window = WindowManage::Instance().getWindow<UIOffLine>()) window->show();
}

void AppScreens::showSignIn() {
    if (UISign* window = WindowManage::Instance().getWindow<UISign>()) window->show();
}

void AppScreens::showVipOffer(bool isPush) {
    if (UINewVIP* offer = WindowManage::Instance().getWindow<UINewVIP>()) offer->Show(isPush);
}

void AppScreens::showSvipOffer(bool isPush) {
    if (UINewSVIP* offer = WindowManage::Instance().getWindow<UINewSVIP>()) offer->Show(isPush);
}

void AppScreens::showFestivalOffer() {
    if (UIFestivalPush* offer = WindowManage::Instance().getWindow<UIFestivalPush>()) offer->show();
}

void AppScreens::showTalentStore() {
    if (UIFishStore* store = WindowManage::Instance().getWindow<UIFishStore>()) store->Show(0, 0, true);
}

void AppScreens::showPassTrackChooser(bool isPush) {
    if (UIPassCheckChange* chooser = WindowManage::Instance().getWindow<UIPassCheckChange>()) chooser->Show(isPush);
}

// Every opener of a one-track offer comes from the shop or the lobby, never from the pass window.
void AppScreens::showPassOffer(int season, int track) {
    // The four season windows share this base class, so the switch only picks the window and one
    // call below shows it. Season 3 with track 1, for example, ends as Show(1, true) on
    // UIBuyPassCheck3.
    PassTrackOfferWindow* offer = nullptr;
    WindowManage& windows = WindowManage::Instance();
    switch (season) {
        case 1: offer = windows.getWindow<UIBuyPassCheck1>(); break;
        case 2: offer = windows.getWindow<UIBuyPassCheck2>(); break;
        case 3: offer = windows.getWindow<UIBuyPassCheck3>(); break;
        case 4: offer = windows.getWindow<UIBuyPassCheck4>(); break;
        // A season outside 1 to 4 leaves the pointer null and so shows nothing. A new season needs
        // its own window class and a case here.
        default: break;
    }
    // One check covers both an unknown season and a known one whose window could not be had.
    if (offer) offer->Show(track, true);
}

void AppScreens::showGuide(const DGuide& step, bool tapAnywhere) {
    if (UIGuide* guide = WindowManage::Instance().getWindow<UIGuide>()) guide->Show(step, tapAnywhere);
}

void AppScreens::closeGuide() {
    if (UIGuide* guide = WindowManage::Instance().getWindow<UIGuide>()) guide->close();
}

// The showcase lives in the lobby's sea; while another map is loaded there is none, and the next lobby shows the
// current fish as it wakes.
void AppScreens::showcaseFish(int fishId) {
    if (FishModel* showcase = FishModel::Instance()) showcase->Show(fishId);
}

void AppScreens::setShowcaseVisible(bool visible) {
    // Hiding or showing acts on the FishModel present now. With none loaded the wish is not
    // remembered here, so it has to be repeated once a showcase exists.
    if (FishModel* showcase = FishModel::Instance()) showcase->ShowOrHideFish(visible);
}

void AppScreens::showcaseHeaddress(int id) {
    if (FishModel* showcase = FishModel::Instance()) showcase->OnChangeModelHeaddress(id, false);
}

void AppScreens::showcasePendant(int id) {
    if (FishModel* showcase = FishModel::Instance()) showcase->OnChangeModelPendant(id, false);
}

void AppScreens::showcaseTrailing(int id) {
    if (FishModel* showcase = FishModel::Instance()) showcase->OnChangeModelTrailing(id);
}

void AppScreens::showRating(std::function<void()> onClose) {
    // As in showItems, the callback goes to the window, and is dropped uncalled if there is no
    // window.
    if (UIFeedback* prompt = WindowManage::Instance().getWindow<UIFeedback>()) prompt->Show(std::move(onClose));
}

void AppScreens::clearLastMatch() {
    // The clearing is left to RoleManage's CheckAllAi. Without a RoleManage instance the call does
    // nothing, so it can be made when no match has been set up.
    if (RoleManage* roles = RoleManage::Instance()) roles->CheckAllAi();
}

void AppScreens::showBattleMode(bool show) {
    if (UIBattle* battle = WindowManage::Instance().getWindow<UIBattle>()) battle->HideMode(show);
}

void AppScreens::showRevive() {
    if (UIRevive* offer = WindowManage::Instance().getWindow<UIRevive>()) offer->Show();
}

void AppScreens::showOvertime() {
    if (UIContinue* offer = WindowManage::Instance().getWindow<UIContinue>()) offer->Show();
}

void AppScreens::showPartyRevive(int revivesLeft) {
    if (UIPartyRevive* offer = WindowManage::Instance().getWindow<UIPartyRevive>()) offer->Show(revivesLeft);
}

void AppScreens::showSettlement(int type, int rank, int extra) {
    // The interface carries extra as an int but this window takes a flag: 0 becomes false, and any
    // other value, 2 or -1 alike, becomes true.
    if (UISettlement* settlement = WindowManage::Instance().getWindow<UISettlement>())
        settlement->Show(type, rank, extra != 0);
}

void AppScreens::showSurvivalResult() {
    // Its way home is the battle screen's, set here too so that the result never depends on how the run began.
    UIBattle::loadMap = [](int mapId) { Loading::load()->loadMap(mapId); };
    // Shown only after the hook is set, so the way home already works when the window appears.
    if (UILiveOver* result = WindowManage::Instance().getWindow<UILiveOver>()) result->show();
}

void AppScreens::showPartyResult() {
    // Its way home is the battle screen's, set here too so that the result never depends on how the match began.
    UIBattle::loadMap = [](int mapId) { Loading::load()->loadMap(mapId); };
    if (UIPartyOver* result = WindowManage::Instance().getWindow<UIPartyOver>()) result->show();
}

void AppScreens::showCarnivalResult() {
    // Unlike the survival and party results, this one sets no loadMap hook, so UIBattle::loadMap
    // keeps whatever it held before.
    if (UICarnivalOver* result = WindowManage::Instance().getWindow<UICarnivalOver>()) result->show();
}
