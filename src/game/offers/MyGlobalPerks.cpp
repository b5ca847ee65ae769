/*
 * Decides whether a VIP or SVIP holder is due today's perk and queues its parts for PushManage.
 * The grant count and time are read here but written when PushManage opens the diamonds window, so
 * calling twice before that queues the perk twice.
 */
#include "game/offers/MyGlobalPerks.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DShop.h"
#include "game/GameConfig.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

/// The perk is paid from the second fish on.
constexpr int firstPerkFish = 2;

void queue(PushData entry) {
    PushManage::Instance()->addPushConcent(std::move(entry));
}

void queuePerkFrame(const DShop& row) {
    // A frame that is already open is not queued again, so later days bring diamonds alone.
    if (row.frameId > 0 && !UserData::Manage().GetUdHeadFrame(row.frameId).isOpenReward) {
        queue(PushData(PushId::PerkHeadFrame, row.frameId));
    }
}

}  // namespace

bool MyGlobalPerks::isDue(std::int64_t lastGrant) {
    if (lastGrant <= 0) return true;
    const DateTime last = DateTime::local(lastGrant);
    const DateTime today = WallClock::now();
    // The year is compared first because the day number restarts: from 31 December (365) to 1
    // January (1) the perk is due. Within one year a clock set back gives a smaller day and is not
    // due.
    return last.year() != today.year() || today.dayOfYear() > last.dayOfYear();
}

void MyGlobalPerks::GetBuyVipReward() {
    MyGlobal::OnOpenAdChange();
    UserData& user = UserData::Manage();
    if (user.curremtMaxRoleId() < firstPerkFish) return;
    if (user.getBuyVipRewardNumber() >= maxGrants) return;
    const DShop& row = DataManage::row<DShop>(GameConfig::VIPBuyId);
    // Set ahead of the due check, so the bonus is switched on even when today's diamonds were
    // already paid.
    if (row.buff > 0 && !user.shopOutPutAddition()) user.setShopOutPutAddition(true);
    if (!isDue(user.lastGetBuyVipRewardTime())) {
        Log::info("结算-今日VIP奖励已经领取");
        return;
    }
    queue(PushData(PushId::VipDiamonds, row.rewardDiamond, true));
    queuePerkFrame(row);
}

void MyGlobalPerks::GetBuySVipReward() {
    MyGlobal::OnOpenAdChange();
    UserData& user = UserData::Manage();
    if (user.curremtMaxRoleId() < firstPerkFish) return;
    if (user.getBuySvipRewardNumber() >= maxGrants) return;
    const DShop& row = DataManage::row<DShop>(GameConfig::SVIPBuyId);
    if (row.buff > 0) user.setShopSVipOutPutAddition(true);
    if (!isDue(user.lastGetBuySvipRewardTime())) {
        Log::info("结算 今日SVIP奖励已经领取");
        return;
    }
    // Both special parts hang on this one reading: 1000 diamonds replace the row's amount, and the
    // fish follows. By push id they show as diamonds (32), frame (33), fish (34).
    const bool first = user.getBuySvipRewardNumber() <= 0;
    queue(PushData(PushId::SvipDiamonds, first ? firstSvipDiamonds : row.rewardDiamond));
    queuePerkFrame(row);
    if (first) queue(PushData(PushId::PassFish, firstSvipFish));
}
