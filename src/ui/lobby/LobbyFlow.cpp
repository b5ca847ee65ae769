/*
 * Carries the lobby from one match to the next. mainPush runs on a show and queues either the
 * entries of the run's first show or those due after a match, then leaves the queue open or hands
 * over to the party lobby. startMatch closes the queue and records the mode and star level, which
 * the next show reads to choose the loot and to notice a new star level. Match results pass
 * through GameConfig, and are zeroed once they are queued or paid so that they count once.
 */
#include "ui/lobby/LobbyFlow.h"

#include <cmath>
#include <vector>

#include "framework/data/DataManage.h"
#include "framework/data/rows/DStarLevel.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/ItemId.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"

namespace {

/// Below this fish the lobby queues nothing: the tutorial still leads.
constexpr int firstQueuedFish = 2;
constexpr int signInFish = 4;
constexpr int tenMinutes = 600;
constexpr int lastSignInDay = 7;
/// The sign-in days from which the special fish 0, and then -1, are given.
constexpr int firstFishDay = 3;
constexpr int firstSpecialFish = 0;
constexpr int secondSpecialFish = -1;

/// The DPopup ids of the systems that a star level opens.
enum System : int {
    Survival = 6,
    Party = 7,
    Star = 10,
    SpeedUp = 11,
    NewMap = 12,
    Adverts = 13,
    Carnival = 20,
    Magnet = 21,
    Clock = 22,
    GemFish = 23,
    Adornments = 24,
};

void queue(PushData entry) {
    PushManage::Instance()->addPushConcent(std::move(entry));
}

// An id without a case counts as not open, so segmentUnlock would queue it. A new system needs its
// line here, or it may be announced again.
bool systemAlreadyOpen(int system) {
    const UserData& user = UserData::Manage();
    switch (system) {
        case Survival: return user.liveMode();
        case Party: return user.isOpenAlreadyParty();
        case Star: return user.isOpenAlreadyStar();
        case SpeedUp: return user.isOpenAlreadySpeedUp();
        case NewMap: return user.newScene();
        case Adverts: return user.isOpenAlreadyAD();
        case Carnival: return user.isOpenAlreadyCarnival();
        case Magnet: return user.isOpenAlreadyMagnet();
        case Clock: return user.isOpenAlreadyClock();
        case GemFish: return user.isOpenAlreadyGemFish();
        case Adornments: return user.isOpenAdorn();
        default: return false;
    }
}

}  // namespace

// Taking just one of the two daily rewards keeps the sign-in available; it closes when both are
// taken or the day passes 7.
bool LobbyFlow::signInAllowed() {
    const UDSignInfo& sign = UserData::Manage().uDSignInfo();
    return sign.todaySignDay <= lastSignInDay && !(sign.todayDefaultSign && sign.todayDoubleSign);
}

LobbyFlow::QueueEnd LobbyFlow::mainPush() {
    UserData& user = UserData::Manage();
    if (user.curremtMaxRoleId() < firstQueuedFish) return QueueEnd::Untouched;
    // Mind the sense of the flag: false means that the first show is still to come.
    const bool firstShow = !isFirstLogin;
    // Stays true until an entry that must be seen in the main lobby clears it: sign-in, the pass
    // chooser or match loot. The festival, VIP, talent and unlock entries leave it alone, so they
    // do not keep the party lobby from opening.
    bool plainShow = true;
    if (firstShow) {
        firstShowEntries(plainShow);
    } else {
        afterMatchEntries(plainShow);
    }
    if (plainShow && GameConfig::gameType == MatchType::Party) {
        GameConfig::isPartyBossModel = false;
        GameConfig::isPartyStarModel = false;
        GameConfig::partyLevelUp = 0;
        GameConfig::partySpeedUp = 0;
        GameConfig::partyMagnetUp = 0;
        // Returns before theGameCanPush is set, so the queue stays closed as startMatch left it.
        // Entries queued above remain in it.
        return QueueEnd::PartyLobby;
    }
    if (!plainShow) queueOfflineIncome(firstShow);
    GameEvents::OnShowPartyMoney.raise(true, false);
    // Set after the entries are queued, so the queue opens already filled.
    GameConfig::theGameCanPush = true;
    return QueueEnd::Opened;
}

void LobbyFlow::firstShowEntries(bool& plainShow) {
    UserData& user = UserData::Manage();
    const int fish = user.curremtMaxRoleId();
    if (fish >= signInFish && signInAllowed()) {
        queue(PushData(PushId::SignIn));
        plainShow = false;
    }
    if (user.openBuyTalent() > 0) MyGlobal::randomSetTalent();
    // Kept in the member for the lobby tick. Waiting pass rewards also hold back the pass chooser
    // below.
    isHavePassCheckReissue = MyGlobal::OnPassCheckReissue();
    if (fish >= GameConfig::passCheckUnlockLevel && !user.pushPassCheckSwitch() && !isHavePassCheckReissue) {
        GameConfig::pushPassCheckBuy = true;
        queue(PushData(PushId::PassTrackChooser));
        plainShow = false;
    } else if (user.isOpenPassCheckGuide() && !isHavePassCheckReissue) {
        GameConfig::pushPassCheckBuy = !user.getIsShowPassCheck();
    } else {
        GameConfig::pushPassCheckBuy = true;
    }
    if (GameConfig::IsHaveFestival && fish >= GameConfig::passCheckUnlockLevel) queue(PushData(PushId::FestivalOffer));
    const int signDay = user.uDSignInfo().todaySignDay;
    // Day 5 gives fish 0 and day 8 gives fish -1. The unlock test keeps a later run from giving
    // the same fish twice.
    if (signDay >= firstFishDay && signDay <= lastSignInDay && !user.getFishIsUnlocking(firstSpecialFish))
        Global::ItemGetReward(ItemId::SpecialFish, firstSpecialFish);
    if (signDay > lastSignInDay && !user.getFishIsUnlocking(secondSpecialFish))
        Global::ItemGetReward(ItemId::SpecialFish, secondSpecialFish);
}

void LobbyFlow::afterMatchEntries(bool& plainShow) {
    UserData& user = UserData::Manage();
    // The offer needs at least two counted appearances and an offer left for the day. Resetting
    // the counter makes the next one wait for two more.
    if (!user.isBuySvip() && GameConfig::appearInterNumber > 1 && user.dailyPushVip() > 0) {
        GameConfig::appearInterNumber = 0;
        user.setDailyPushVip(user.dailyPushVip() - 1);
        queue(PushData(PushId::VipOffer, 0));
    }
    if (GameConfig::isOpenPowerUp) queue(PushData(PushId::TalentStore, 1));
    // The loot is queued in every case, so that a later match cannot zero it unpaid; the unlock waits for a match
    // without the store.
    if (!GameConfig::isOpenPowerUp) segmentUnlock();
    // The call must come first in its own right: it queues and clears the loot, whatever plainShow
    // already holds.
    if (queueLoot()) plainShow = false;
    GameConfig::pushPassCheckBuy = true;
}

// Gems come from the counter of the mode just played. The two lists run in parallel: survival with
// 5 gems and 3 festival items queues {Diamonds, FestivalItems} with {5, 3}.
bool LobbyFlow::queueLoot() {
    int gems = 0;
    if (GameConfig::gameType == MatchType::Survival) gems = GameConfig::liveThisGameGetGem;
    if (GameConfig::gameType == MatchType::Battle) gems = GameConfig::battleGetDiamond;
    const int festival = GameConfig::gameType == MatchType::Party ? 0 : GameConfig::thisGameFestival;
    std::vector<int> ids;
    std::vector<int> amounts;
    if (gems > 0) {
        ids.push_back(ItemId::Diamonds);
        amounts.push_back(gems);
    }
    if (festival > 0) {
        ids.push_back(ItemId::FestivalItems);
        amounts.push_back(festival);
    }
    // A party match always leaves here, as both amounts are 0 for it. Its thisGameFestival
    // therefore survives for payPartyCandy.
    if (ids.empty()) return false;
    queue(PushData(PushId::Items, std::move(ids), std::move(amounts)));
    // Cleared only after queueing, so the next show does not hand out the same loot again.
    GameConfig::liveThisGameGetGem = 0;
    GameConfig::battleGetDiamond = 0;
    GameConfig::thisGameFestival = 0;
    return true;
}

void LobbyFlow::payPartyCandy() {
    if (GameConfig::gameType != MatchType::Party || GameConfig::thisGameFestival <= 0) return;
    const int candy = GameConfig::thisGameFestival;
    // Cleared before paying, with the amount held in a local, so a second call finds 0 and pays
    // nothing.
    GameConfig::thisGameFestival = 0;
    Global::ItemGetReward(ItemId::FestivalItems, candy, true);
}

void LobbyFlow::queueOfflineIncome(bool firstShow) {
    UserData& user = UserData::Manage();
    if (user.OfflineRevenueTime() <= tenMinutes || user.ReceiveOffLine() ||
        !(GameConfig::allPerSecondIncome > BigInt()))
        return;
    queue(PushData(PushId::OfflineIncome));
    // Only the first show takes the time away off the speed-up; after a match
    // LobbyClock::takeMatchTime does it.
    if (firstShow)
        user.setMainSpeedUpIncomeTimer(user.mainSpeedUpIncomeTimer() - static_cast<int>(user.OfflineRevenueTime()));
}

bool LobbyFlow::segmentUnlock() {
    const int star = MyGlobal::getPlayerStarLevel();
    const auto* row =
        DataManage::Instance().getData<DStarLevel>(DStarLevel::TableName, MyGlobal::getDStarLevelToStarLvl());
    // startMatch stores the star level when a battle or party match begins, so equality means that
    // no new level was reached since.
    if (!row || star == curPlayerSegment) return false;
    const int system = row->taskType;
    if (system <= 0 || systemAlreadyOpen(system)) return false;
    // The next battle adds 1 to the index, so 1 here makes the new map come up first: index 2 is
    // Volcano.
    if (system == NewMap) setMapIndex(1);
    if (system == Survival || system == Party) MyGlobal::GetNewModelPlayInsert();
    queue(PushData(PushId::FeatureUnlocked, system));
    return true;
}

int LobbyFlow::startMatch(int matchType) {
    UserData& user = UserData::Manage();
    user.Save();
    GameConfig::gameType = matchType;
    GameConfig::theGameCanPush = false;
    user.setStageNumber(matchType, true, user.getStageNumber(true, matchType) + 1);
    int map = MapId::Ocean;
    if (matchType == MatchType::Survival) {
        map = MapId::Survival;
        user.setDailyGotoLive(true);
    } else {
        MyGlobal::OnPreLoadEnmeys();
        // Survival skips this, so the stored level stays that of the last battle or party match.
        curPlayerSegment = MyGlobal::getPlayerStarLevel();
        if (GameConfig::isPartyHarpoonsModel) {
            map = MapId::Party;
            user.setDailyGotoParty(true);
        } else {
            if (user.alreadyNewMap()) {
                // Alternates the maps from the starting index 2: the first battle wraps 3 to 1 and
                // plays Ocean, the second reaches 2 and plays Volcano, the third is Ocean again.
                // Before the new map is open the index does not move.
                setMapIndex(mapIndex_ + 1);
                map = mapIndex_ == 2 ? MapId::Volcano : MapId::Ocean;
            }
            GameConfig::thisGameMapId = map;
        }
    }
    if (loadMap) loadMap(map);
    return map;
}
