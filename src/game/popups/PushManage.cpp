/*
 * Feeds the waiting pop-ups to the screen one after another. Entries come in through
 * addPushConcent, which keeps the queue sorted; update starts the first one when the lobby is
 * idle, and each closing window raises OnPushRun, which takes the next. GameConfig::pushServiceing
 * marks that an entry is being served and holds update back meanwhile. An entry leaves the queue
 * before it is shown, and several kinds write their grant to the record as they open.
 */
#include "game/popups/PushManage.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(PushManage);

namespace {

/// Seconds of game time between tries while the queue is idle.
constexpr double tryInterval = 1;
/// The special boxes that come with the first diamonds of a subscription or of the VIP perk.
constexpr int firstTimeBoxes = 5;

/// Shows an entry. False when it opens no window, so that the next one can follow.
bool show(const PushData& entry) {
    Screens& screens = Screens::current();
    UserData& user = UserData::Manage();
    const std::int64_t now = WallClock::unixSeconds();
    switch (entry.pushId) {
        case PushId::Compensation: screens.showCompensation(); return true;
        case PushId::SignIn:
            // Without a network the sign-in is passed over: its entry has already left the queue,
            // and the next one follows.
            if (!GameConfig::IsNetworkSuccess) return false;
            screens.showSignIn();
            return true;
        case PushId::VipOffer:
            if (entry.otherData <= 0) {
                screens.showVipOffer(true);
            } else {
                // An SVIP offer uses up one of the day's pushes as it opens; a VIP offer has no
                // such count.
                user.setDailyPushSVip(user.dailyPushSVip() - 1);
                screens.showSvipOffer(true);
            }
            return true;
        case PushId::TalentStore:
            GameConfig::isOpenPowerUp = false;
            screens.showTalentStore();
            return true;
        case PushId::FeatureUnlocked: screens.showRewardPopup(entry.otherData); return true;
        case PushId::OfflineIncome: screens.showOfflineIncome(); return true;
        case PushId::Diamonds: {
            PropInfo items;
            items.add(ItemId::Diamonds, entry.otherData);
            if (!entry.isSubscribe) {
                screens.showItems(items, {});
                return true;
            }
            // The flag lets the boxes come once in the life of the record; later subscription
            // diamonds are shown alone.
            if (!user.disposableVipReward()) {
                items.add(ItemId::SpecialBox, firstTimeBoxes);
                user.setDisposableVipReward(true);
            }
            screens.showItems(items, [] { UserData::Manage().setLastGetVipRewardTime(WallClock::unixSeconds()); });
            return true;
        }
        case PushId::PassTrackChooser:
            user.setPushPassCheckSwitch(true);
            screens.showPassTrackChooser(true);
            return true;
        case PushId::HeadFrame:
        case PushId::PerkHeadFrame:
            // The frame is unlocked and put on before its window opens, so the window only
            // announces it.
            user.SetUdHeadFrame(entry.otherData, true, 0, true);
            user.setCurHeadFrameIcon(entry.otherData);
            screens.showHeadFrame(entry.otherData);
            return true;
        case PushId::Adornment: screens.showAdornment(entry.otherData); return true;
        case PushId::Items: screens.showItems(PropInfo{entry.ids, entry.amounts}, {}); return true;
        case PushId::SvipFish:
            Global::ItemGetReward(ItemId::SpecialFish, entry.otherData);
            user.setLastGetSVipRewardTime(now);
            // Read after the grant. When it is false there is no new fish to present, so no window
            // opens and the queue moves on.
            if (!GameConfig::isGetSpecialFish) return false;
            user.setSvipFishIsOpen(true);
            screens.showNewFish(false, Screens::currentFish, {});
            return true;
        case PushId::VipDiamonds: {
            PropInfo items;
            items.add(ItemId::Diamonds, entry.otherData);
            // Tested before the count goes up: at 0 the boxes are added and the count becomes 1.
            // The other way round the boxes would never come.
            if (user.getBuyVipRewardNumber() <= 0) items.add(ItemId::SpecialBox, firstTimeBoxes);
            // Noted with the grant: a window left open at exit must not make the perk due again.
            user.setGetBuyVipRewardNumber(user.getBuyVipRewardNumber() + 1);
            user.setLastGetBuyVipRewardTime(now);
            screens.showItems(items, {});
            return true;
        }
        case PushId::SvipDiamonds: {
            PropInfo items;
            items.add(ItemId::Diamonds, entry.otherData);
            // MyGlobalPerks reads this count and time. Raising the count from 0 to 1 ends the
            // first-day extras, and at 8 the perk stops.
            user.setGetBuySvipRewardNumber(user.getBuySvipRewardNumber() + 1);
            user.setLastGetBuySvipRewardTime(now);
            screens.showItems(items, {});
            return true;
        }
        // Pass fish are logged and then handled exactly like the fish for all passes.
        case PushId::PassFish: Log::info("通行证奖励:{},{}", entry.pushId, entry.otherData); [[fallthrough]];
        case PushId::AllPassesFish:
            Global::ItemGetReward(ItemId::SpecialFish, entry.otherData);
            if (!GameConfig::isGetSpecialFish) return false;
            screens.showNewFish(false, Screens::currentFish, {});
            return true;
        case PushId::FestivalOffer: screens.showFestivalOffer(); return true;
        default: return false;
    }
}

}  // namespace

void PushManage::wake() {
    // Without this subscription pushServiceing would stay true after the first window, and update
    // would never take another entry.
    GameEvents::OnPushRun.subscribe(this, &PushManage::OnPushRun);
}

void PushManage::addPushConcent(PushData pushData) {
    auto& queue = MyGlobal::CountGameRewards;
    queue.push_back(std::move(pushData));
    // The sort is stable, so entries of one kind keep the order they came in. Adding id 8 to a
    // queue of 6 and 31 gives 6, 8, 31.
    if (queue.size() > 1) std::ranges::stable_sort(queue, {}, &PushData::pushId);
}

void PushManage::OnPushRun() {
    // Lowered even when nothing waits or takeNext declines because of a guide or a running game;
    // update can then try again later.
    GameConfig::pushServiceing = false;
    if (!MyGlobal::CountGameRewards.empty()) takeNext();
}

void PushManage::clearPushData() {
    // Taken out first: a grant that queues something new keeps it for later rather than granting it twice.
    const std::vector<PushData> waiting = std::exchange(MyGlobal::CountGameRewards, {});
    MyGlobal::savePushReward(waiting);
}

bool PushManage::GetPushCount() const {
    return !GameConfig::pushServiceing && MyGlobal::CountGameRewards.empty();
}

bool PushManage::RecoveryPassCheckData() const {
    const auto& queue = MyGlobal::CountGameRewards;
    // A single waiting entry passes whatever its value: one pass fish of -4 gives true, the same
    // fish beside a diamonds entry gives false.
    return queue.size() < 2 || std::ranges::none_of(queue, [](const PushData& entry) { return entry.otherData < 0; });
}

void PushManage::initPushDatas() {
    MyGlobal::CountGameRewards.clear();
}

void PushManage::update() {
    // These tests come before the timer, so time spent in a game or behind a window counts towards
    // the interval and the first idle update may serve at once.
    if (GameConfig::GameOngoing || GameConfig::pushServiceing || !GameConfig::theGameCanPush) return;
    if (Clock::time() - _lastTime <= tryInterval) return;
    // Restarted even if the queue turns out to be empty, so a new entry may wait about a second.
    _lastTime = Clock::time();
    takeNext();
}

void PushManage::takeNext() {
    // Checked here as well because OnPushRun comes straight to this point without passing through
    // update.
    if (GameConfig::isGuideShow || GameConfig::GameOngoing) return;
    auto& queue = MyGlobal::CountGameRewards;
    if (queue.empty()) return;
    // A copy, since the element is erased on the next line and showing it may add to the queue.
    const PushData entry = queue.front();
    queue.erase(queue.begin());
    Log::info("显示推送窗口:{}", entry.pushId);
    // Raised before show, so that an OnPushRun during the call can lower it again; raised
    // afterwards, it would stay set with no window open.
    GameConfig::pushServiceing = true;
    // An entry that opens no window hands over at once rather than leaving the queue waiting for a close.
    if (!show(entry)) OnPushRun();
}
