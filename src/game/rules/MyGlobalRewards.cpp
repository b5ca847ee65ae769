// Reward grants of MyGlobal: offers, gifts, the pass reissue and the grant of what waits in the pop-up queue.

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "framework/data/Cell.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DGift.h"
#include "framework/data/rows/DShop.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/popups/PushManage.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/RewardTotals.h"

namespace {

// Kinds beyond this number go to passCheckReissueMores instead of passCheckReissueRewards.
constexpr int reissueWindowKinds = 6;
/// The currencies that the reissue window shows first, in this order.
constexpr std::array reissueFirst{ItemId::Gold,    ItemId::Diamonds,  ItemId::Pearls,
                                  ItemId::SpeedUp, ItemId::SkinCards, ItemId::PassCoins};

/// Appends the one item of a cell such as "6:30", unless the cell is "0".
void addPair(PropInfo& items, std::string_view cell) {
    if (cell == "0") return;
    items.add(parseInt(cellPiece(cell, ':', 0)), parseInt(cellPiece(cell, ':', 1)));
}

void queue(PushData entry) {
    PushManage::Instance()->addPushConcent(std::move(entry));
}

// Ids and amounts are parallel lists that savePushReward reads with one index, so an entry is
// queued only when both have the same length. Empty goods queue nothing.
void queueItems(const PropInfo& items) {
    if (!items.empty() && items.rewardIds.size() == items.rewardAmount.size()) {
        queue(PushData(PushId::Items, items.rewardIds, items.rewardAmount));
    }
}

/// The diamonds, gold, skin and two ticket pairs of a shop or gift row.
template <class Row>
PropInfo offerGoods(const Row& row) {
    PropInfo items;
    if (row.rewardDiamond != 0) items.add(ItemId::Diamonds, row.rewardDiamond);
    addPair(items, row.shopGold);
    addPair(items, row.shopSkin);
    // A cell "16:1,17:1" is cut at the comma into "16:1" and "17:1", which add one of item 16 and
    // one of item 17. Pairs after the second are not read.
    if (row.shopTickets != "0") {
        addPair(items, cellPiece(row.shopTickets, ',', 0));
        addPair(items, cellPiece(row.shopTickets, ',', 1));
    }
    return items;
}

// The fish on show needs a new look only when the changed fish is the one the player currently
// uses.
void refreshShowcaseFor(int fishId) {
    if (fishId == UserData::Manage().currentRoleId()) Screens::current().showcaseFish(fishId);
}

PropInfo toPropInfo(const std::vector<std::pair<int, int>>& pairs) {
    PropInfo items;
    for (const auto& [id, amount] : pairs) items.add(id, amount);
    return items;
}

}  // namespace

// Takes its row from GetRewardData just as grantShopReward does, so the goods listed for an offer
// are the goods that get queued.
PropInfo MyGlobal::GetShopGoods(int shopId) {
    return offerGoods(GetRewardData(shopId));
}

PropInfo MyGlobal::GetGiftGoods(int giftId) {
    return offerGoods(DataManage::row<DGift>(giftId));
}

void MyGlobal::grantShopReward(int shopId) {
    // Held by value, because GetRewardData may build the row on the spot instead of handing out
    // one from the table.
    const DShop row = GetRewardData(shopId);
    const PropInfo items = offerGoods(row);
    Log::info("奖励道具数量:{}", items.rewardIds.size());
    queueItems(items);
    // The frame travels as an entry of its own, after the items. It is left out when the row names
    // none or when its reward has already been opened.
    if (row.frameId > 0 && !UserData::Manage().GetUdHeadFrame(row.frameId).isOpenReward) {
        Log::info("添加头像奖励:{}", row.frameId);
        queue(PushData(PushId::HeadFrame, row.frameId));
    }
}

// The novice gift keeps its own table row, and during a festival every offer does. Otherwise the
// limited offer is returned, whatever shopId was asked for.
DShop MyGlobal::GetRewardData(int shopId) {
    if (shopId == GameConfig::NoviceGiftId || GameConfig::IsHaveFestival) return DataManage::row<DShop>(shopId);
    return getLimitShopInfo();
}

DShop MyGlobal::getLimitShopInfo() {
    // A copy: the table itself stays as it was loaded.
    DShop row = DataManage::row<DShop>(GameConfig::LimitGiftId);
    // The diamonds still come from the table row, while these cells replace its gold, skin and
    // tickets. Read by offerGoods, they mean 30 of item 6, item 9 with the value -3, and one each
    // of items 16 and 17.
    row.shopGold = "6:30";
    row.shopSkin = "9:-3";
    row.shopTickets = "16:1,17:1";
    // Zero makes grantShopReward skip the head frame.
    row.frameId = 0;
    return row;
}

// Reads the table row directly, so the limited offer never stands in for it here.
void MyGlobal::GetShopAdornReward(int shopId) {
    const DShop& row = DataManage::row<DShop>(shopId);
    Log::info("商品Id:{}", row.id);
    PropInfo items;
    if (row.rewardDiamond != 0) items.add(ItemId::Diamonds, row.rewardDiamond);
    addPair(items, row.shopGold);
    if (row.shopTickets != "0") {
        // Takes as many ticket pairs as the cell holds, where offerGoods stops at two.
        for (const std::string& pair : split(row.shopTickets, ',')) addPair(items, pair);
    }
    addPair(items, row.shopRoll);
    addPair(items, row.shopPearl);
    queueItems(items);
    if (row.adorn != "0") {
        const int adornId = parseInt(cellPiece(row.adorn, ':', 1));
        Log::info("装饰Id:{}", adornId);
        // Ownership has to be recorded here: savePushReward has no case for adornments, so the
        // entry queued by the next call does not grant anything there.
        UserAdorn::Manage().setUdAdornInfo(adornId, true, false);
        GetAdornReward(adornId, false, false);
    }
    UserData& user = UserData::Manage();
    // The two one-time adornment offers each have a flag of their own; other shop ids leave both
    // untouched.
    if (shopId == GameConfig::AdornOneBuyId) user.setHaveAdornOneGift(true);
    if (shopId == GameConfig::AdornTwoBuyId) user.setHaveAdornTwoGift(true);
}

// Does not record ownership, so the caller does that first. Equipping comes before the choice
// between showing and queueing and therefore works with both.
void MyGlobal::GetAdornReward(int adornId, bool isOpen, bool isEquip) {
    if (isEquip) {
        const DAdorn& row = DataManage::row<DAdorn>(adornId);
        setUseAdornId(row.type, row.toDataId);
    }
    if (isOpen) {
        // Shown at once on the current screen; the return keeps the same adornment from being
        // queued as well.
        Screens::current().showAdornment(adornId);
        return;
    }
    Log::info("添加装饰奖励推送:{}", adornId);
    if (adornId > 0) queue(PushData(PushId::Adornment, adornId));
}

void MyGlobal::grantGiftReward(int shopId) {
    const PropInfo items = offerGoods(DataManage::row<DGift>(shopId));
    // Gift goods go straight to the current screen and bypass the pop-up queue. An empty gift
    // opens nothing.
    if (!items.empty()) Screens::current().showItems(items, {});
}

// Applies the cosmetics of the stored pass rewards at once and collects the rest in two GameConfig
// lists. Returns true when there is something for the window to show.
bool MyGlobal::OnPassCheckReissue() {
    // Both lists are cleared before the early return, so nothing from an earlier call is left to
    // be shown again.
    GameConfig::passCheckReissueRewards = {};
    GameConfig::passCheckReissueMores = {};
    UserData& user = UserData::Manage();
    const std::vector<std::string> texts = user.getPassCheckReissue();
    if (texts.empty()) return false;

    RewardTotals totals;
    for (const std::string& text : texts) {
        for (const RewardEntry& entry : RewardEntry::readStored(text)) {
            // Both kinds carry two values, the fish and what it gets. The cases below read the
            // second with at(1), which throws when it is missing, so a short entry is skipped here
            // and the remaining ones are still handled.
            const bool forFish = entry.id == ItemId::PassEffect || entry.id == ItemId::FishSkin;
            if (forFish && entry.value.size() < 2) {
                Log::info("the stored reward \"{}:{}\" names no fish and what it gets; it is left out", entry.id,
                          entry.value.at(0));
                continue;
            }
            switch (entry.id) {
                case ItemId::PassEffect: {
                    const int fish = entry.first();
                    // Effects, skins and adornments are applied on the spot and stay out of the
                    // totals, so by themselves they do not open the window.
                    user.setPassCheckEffect(fish, parseInt(entry.value.at(1)));
                    refreshShowcaseFor(fish);
                    break;
                }
                case ItemId::FishSkin: {
                    const int fish = entry.first();
                    const int skin = parseInt(entry.value.at(1));
                    user.setUseSkinIdToFish(fish, skin, false);
                    user.SetUdHeadInfo(fish, true, 0);
                    // The skin's own avatar too, as claiming it one by one would give.
                    if (const int avatar = getHeadIdForFishSkinId(fmt::format("{}_{}", fish, skin)); avatar != 0) {
                        user.SetUdHeadInfo(avatar, true, 0);
                    }
                    refreshShowcaseFor(fish);
                    break;
                }
                case ItemId::Adornment: UserAdorn::Manage().setUdAdornInfo(entry.first(), true, false); break;
                case ItemId::HeadFrame:
                    // Applied now like the cosmetics above, but also added to the totals, so a
                    // head frame does appear in the window.
                    user.SetUdHeadFrame(entry.first(), true, 0, true);
                    totals.add(entry.id, entry.first());
                    break;
                default:
                    // Other items are not granted here, just gathered for the window. An amount of
                    // 0 adds no entry.
                    if (const int amount = entry.drawnAmount(); amount != 0) totals.add(entry.id, amount);
                    break;
            }
        }
    }

    // Puts the currencies of reissueFirst in front, in their fixed order, then the rest as the
    // totals list them. Totals of item 16, diamonds and gold become gold, diamonds, item 16.
    std::vector<std::pair<int, int>> ordered;
    for (int id : reissueFirst) {
        if (totals.has(id)) ordered.emplace_back(id, totals.amountOf(id));
    }
    for (const auto& entry : totals.entries()) {
        if (std::ranges::find(reissueFirst, entry.first) == reissueFirst.end()) ordered.push_back(entry);
    }
    // The smaller of the two numbers keeps the iterator inside the list: 8 kinds split into 6 and
    // 2, while 4 kinds give 4 and an empty second part.
    const auto split = ordered.begin() + std::min<std::ptrdiff_t>(std::ssize(ordered), reissueWindowKinds);
    GameConfig::passCheckReissueRewards = toPropInfo({ordered.begin(), split});
    GameConfig::passCheckReissueMores = toPropInfo({split, ordered.end()});

    // Only cosmetics: they are applied now, so the list must not be applied again at every start.
    if (GameConfig::passCheckReissueRewards.empty()) user.resetPassCheckReissue();
    return !GameConfig::passCheckReissueRewards.empty();
}

// Grants the rewards that the queued entries stand for and updates the records that go with them.
// Nothing is shown here.
void MyGlobal::savePushReward(const std::vector<PushData>& pushDatas) {
    UserData& user = UserData::Manage();
    // Read once, so that entries granted together carry the same time.
    const std::int64_t now = WallClock::unixSeconds();
    for (const PushData& entry : pushDatas) {
        switch (entry.pushId) {
            case PushId::Diamonds:
                Global::ItemGetReward(ItemId::Diamonds, entry.otherData);
                // Diamonds from other sources share this push id; just the subscription's own move
                // its reward time.
                if (entry.isSubscribe) user.setLastGetVipRewardTime(now);
                break;
            case PushId::HeadFrame:
            case PushId::PerkHeadFrame:
                user.SetUdHeadFrame(entry.otherData, true, 0, true);
                // The frame is not merely added to the collection but also put on.
                user.setCurHeadFrameIcon(entry.otherData);
                break;
            case PushId::Items:
                if (entry.ids.size() != entry.amounts.size()) return;
                for (std::size_t i = 0; i < entry.ids.size(); ++i)
                    Global::ItemGetReward(entry.ids[i], entry.amounts[i]);
                break;
            case PushId::SvipFish:
                Global::ItemGetReward(ItemId::SpecialFish, entry.otherData, true);
                user.setLastGetSVipRewardTime(now);
                break;
            case PushId::VipDiamonds:
                Global::ItemGetReward(ItemId::Diamonds, entry.otherData);
                // Besides the time, the number of rewards taken is counted, for the VIP purchase
                // here and for the SVIP purchase below.
                user.setGetBuyVipRewardNumber(user.getBuyVipRewardNumber() + 1);
                user.setLastGetBuyVipRewardTime(now);
                break;
            case PushId::SvipDiamonds:
                Global::ItemGetReward(ItemId::Diamonds, entry.otherData);
                user.setLastGetBuySvipRewardTime(now);
                user.setGetBuySvipRewardNumber(user.getBuySvipRewardNumber() + 1);
                break;
            case PushId::PassFish:
            // Granted like the SVIP fish, but with no reward time to remember.
            case PushId::AllPassesFish: Global::ItemGetReward(ItemId::SpecialFish, entry.otherData, true); break;
            // Entries of other kinds grant nothing here, among them adornments, whose ownership is
            // recorded before they are queued.
            default: break;
        }
    }
}

// With propEff, an entry with two values adds one id but two amounts. The lists then differ in
// length, and a caller must not pair them by index. Otherwise each entry adds one id and one
// amount.
PropInfo MyGlobal::getPropInfo(std::string_view str, bool propEff) {
    PropInfo info;
    for (const RewardEntry& entry : RewardEntry::readAll(str)) {
        info.rewardIds.push_back(entry.id);
        if (entry.value.size() < 2) {
            info.rewardAmount.push_back(entry.first());
        } else if (propEff) {
            info.rewardAmount.push_back(parseInt(entry.value[0]));
            info.rewardAmount.push_back(parseInt(entry.value[1]));
        } else {
            // Here, unlike the reissue, both ends can be drawn.
            info.rewardAmount.push_back(Random::range(parseInt(entry.value[0]), parseInt(entry.value[1]) + 1));
        }
    }
    return info;
}

// Adds to the stored number rather than replacing it; a negative number lowers it.
void MyGlobal::SetCurrentFestivalNumber(int number) {
    UserData& user = UserData::Manage();
    user.setCurrentFestivalNumber(user.getCurrentFestivalNumber() + number);
}
