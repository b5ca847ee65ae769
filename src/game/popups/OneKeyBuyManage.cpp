/*
 * Claims what is left of a pass track and plays the result back as a queue of windows.
 * initOneKeyReward gathers the unclaimed reward texts and marks them claimed, integrationAllReward
 * applies cosmetics and totals the rest, and specificAllocation splits the totals into two lists
 * and queues the windows. popupOneKey then opens one window per call. The cosmetics are in the
 * record before any window opens, while the lists still wait for theirs, which is why
 * grantUnshownLists deals with lists alone.
 */
#include "game/popups/OneKeyBuyManage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DPassCheck.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/RewardTotals.h"

REGISTER_COMPONENT(OneKeyBuyManage);

namespace {

/// The currencies of the first window, and the goods of the second, in the order shown.
constexpr std::array rewardCollectionsOne{ItemId::Gold, ItemId::Diamonds, ItemId::Pearls, ItemId::SkinCards,
                                          ItemId::PassCoins};
constexpr std::array rewardCollectionsTwo{ItemId::SpeedUp, ItemId::SpecialBox, ItemId::SilverTicket, ItemId::GoldTicket,
                                          ItemId::PassEffect};

template <std::size_t N>
bool listed(const std::array<ItemId::Value, N>& ids, int id) {
    // std::ranges::find gives end() when the id is missing, so an id outside the array is simply
    // reported as not listed.
    return std::ranges::find(ids, id) != ids.end();
}

void collect(CollectionsInfo& list, int id, int amount) {
    // The two vectors run in parallel, index by index, so an id and its amount must be added
    // together.
    list.showIds.push_back(id);
    list.showNums.push_back(amount);
}

PropInfo itemsOf(const CollectionsInfo& list) {
    return PropInfo{list.showIds, list.showNums};
}

}  // namespace

void OneKeyBuyManage::initOneKeyReward(int passcheckId) {
    // Everything from an earlier run is reset first. The lists are filled by appending and the
    // windows are chosen by non-zero fields, so leftovers would be shown and granted again.
    oneKeyRewardOne = {};
    oneKeyRewardTwo = {};
    fishSkinReward = 0;
    fishSkinIndex.clear();
    headFrame = 0;
    adornRewardId = 0;
    popupUIs.clear();

    UserData& user = UserData::Manage();
    const std::string table = DPassCheck::tableOf(user.curPassCheckSeason(), passcheckId);
    const int levels = DataManage::Instance().getDataCount(table);
    // The track is moved to its last level, so the claim covers levels the player had not reached
    // yet.
    user.setLevelToPasscheck(levels);
    // While this marker is set, GameOffers takes every ordinary pack for something other than the
    // claim-all's carrier and grants nothing for it.
    GameConfig::CurrentOneKeyPassCheckId = 0;

    std::vector<std::string> rewards;
    for (int i = 0; i < levels; ++i) {
        // Claims are counted from 0 but row ids from 1: on a track of 30 levels, i runs from 0 to
        // 29 and reads rows 1 to 30.
        const DPassCheck& row = DataManage::row<DPassCheck>(table, i + 1);
        // The free and the paid side of a level carry separate claim marks, so a level whose free
        // reward was taken earlier still gives its paid one. Marking here keeps a second claim-all
        // from collecting the same texts.
        if (!user.getIsOverForPasscheck(i, true, passcheckId)) {
            rewards.push_back(row.freeReward);
            user.setIsOverToPasscheck(i, true, passcheckId);
        }
        if (!user.getIsOverForPasscheck(i, false, passcheckId)) {
            rewards.push_back(row.PayReward);
            user.setIsOverToPasscheck(i, false, passcheckId);
        }
    }
    integrationAllReward(rewards);
}

void OneKeyBuyManage::integrationAllReward(const std::vector<std::string>& allReward) {
    RewardTotals totals;
    for (const std::string& text : allReward) {
        Log::info("奖励字段:{}", text);
        for (const RewardEntry& entry : RewardEntry::readAll(text)) {
            // Cosmetics leave the loop here, as their numbers are ids and not amounts and must not
            // be summed.
            if (takeCosmetic(entry, totals)) continue;
            if (const int amount = entry.drawnAmount(); amount != 0) totals.add(entry.id, amount);
        }
    }
    specificAllocation(totals);
}

bool OneKeyBuyManage::takeCosmetic(const RewardEntry& entry, RewardTotals& totals) {
    UserData& user = UserData::Manage();
    switch (entry.id) {
        case ItemId::HeadFrame:
            // There is one field for each kind of cosmetic. With two head frames on a track both
            // are unlocked, but the later one is worn and is the one shown.
            headFrame = entry.first();
            user.SetUdHeadFrame(headFrame, true, 0, true);
            user.setCurHeadFrameIcon(headFrame);
            return true;
        case ItemId::PassEffect:
            user.setPassCheckEffect(entry.first(), parseInt(entry.value.at(1)));
            // The effect itself is already set in the record; the count of 1 only gives it a place
            // in the second list.
            totals.add(ItemId::PassEffect, 1);
            return true;
        case ItemId::FishSkin: {
            fishSkinReward = entry.first();
            const int skin = parseInt(entry.value.at(1));
            // Fish 12 with skin 3 gives "12_3", the form the new-fish window is handed.
            fishSkinIndex = fmt::format("{}_{}", fishSkinReward, skin);
            user.setUseSkinIdToFish(fishSkinReward, skin, false);
            const int avatar = MyGlobal::getHeadIdForFishSkinId(MyGlobal::getFishSkinCardId(fishSkinReward));
            // An avatar id of 0 means that there is none to unlock for this fish.
            if (avatar != 0) user.SetUdHeadInfo(avatar, true, 0);
            // The fish on show is redrawn only if it is the one that just got the skin.
            if (fishSkinReward == user.currentRoleId()) Screens::current().showcaseFish(fishSkinReward);
            return true;
        }
        case ItemId::Adornment:
            Log::info("设置装饰已经解锁");
            // "27:id:…": the first number is the adornment, as for a single claim.
            adornRewardId = entry.first();
            UserAdorn::Manage().setUdAdornInfo(adornRewardId, true, false);
            return true;
        default: return false;
    }
}

void OneKeyBuyManage::specificAllocation(const RewardTotals& rewards) {
    // Walking the constant array and not the totals gives the windows their fixed order, whatever
    // order the rewards came in.
    for (int id : rewardCollectionsOne) {
        if (rewards.has(id)) collect(oneKeyRewardOne, id, rewards.amountOf(id));
    }
    for (int id : rewardCollectionsTwo) {
        if (rewards.has(id)) collect(oneKeyRewardTwo, id, rewards.amountOf(id));
    }
    // What neither window names (party coins, pass experience, festival items...) is shown with the goods, so that
    // it is granted too.
    for (const auto& [id, amount] : rewards.entries()) {
        if (!listed(rewardCollectionsOne, id) && !listed(rewardCollectionsTwo, id))
            collect(oneKeyRewardTwo, id, amount);
    }
    // The order of these lines is the order of the windows, and an empty list or a zero id gets
    // none.
    if (!oneKeyRewardOne.showIds.empty()) popupUIs.push_back(Popup::FirstList);
    if (!oneKeyRewardTwo.showIds.empty()) popupUIs.push_back(Popup::SecondList);
    if (fishSkinReward != 0) popupUIs.push_back(Popup::FishSkin);
    if (headFrame != 0) popupUIs.push_back(Popup::HeadFrame);
    if (adornRewardId != 0) popupUIs.push_back(Popup::Adornment);
    popupOneKey();
}

void OneKeyBuyManage::popupOneKey() {
    // Reached at once when nothing was left to claim, and otherwise when the last window closes;
    // either way the flag is lowered here.
    if (popupUIs.empty()) {
        GameConfig::OpenOneKeyRewarding = false;
        return;
    }
    GameConfig::OpenOneKeyRewarding = true;
    const Popup next = popupUIs.front();
    // Taken off before the window opens, so popupUIs holds only unopened windows and
    // grantUnshownLists cannot grant the open list a second time.
    popupUIs.pop_front();
    Screens& screens = Screens::current();
    switch (next) {
        case Popup::FirstList: screens.showItems(itemsOf(oneKeyRewardOne), {}); break;
        case Popup::SecondList: screens.showItems(itemsOf(oneKeyRewardTwo), {}); break;
        case Popup::FishSkin: screens.showNewFish(true, fishSkinReward, fishSkinIndex); break;
        case Popup::HeadFrame: screens.showPassHeadFrame(headFrame); break;
        case Popup::Adornment: screens.showAdornment(adornRewardId); break;
    }
}

void OneKeyBuyManage::grantUnshownLists() {
    const auto grant = [](const CollectionsInfo& list) {
        for (std::size_t i = 0; i < list.showIds.size(); ++i)
            Global::ItemGetReward(list.showIds[i], list.showNums[i], true);
    };
    // Granted lists are removed as well, so a second call grants nothing more. Cosmetic windows
    // stay queued because their rewards were applied in takeCosmetic.
    std::erase_if(popupUIs, [&](Popup popup) {
        if (popup == Popup::FirstList) grant(oneKeyRewardOne);
        if (popup == Popup::SecondList) grant(oneKeyRewardTwo);
        return popup == Popup::FirstList || popup == Popup::SecondList;
    });
}
