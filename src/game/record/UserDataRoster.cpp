// The fish roster and the merge board of UserData.

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/core/Strings.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DRole.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

namespace {

void addOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

std::string UserData::fishKey(int fishId) {
    return fmt::format(fmt::runtime(GameConfig::fishKey), fishId);
}

UDFish* UserData::findFish(int fishId) const {
    return data().uDFishs.find(fishKey(fishId));
}

UDFish* UserData::touchFish(int fishId) {
    return data().uDFishs.touch(fishKey(fishId));
}

// isUnlock counts only for a fish not yet in the record; one already there is unlocked whatever is
// passed. A caller that wants a locked fish has to check first that it is missing, as
// getFishBuyCost does.
void UserData::addFishData(const std::string& key, int fishId, bool isUnlock) {
    if (UDFish* fish = touchFish(fishId)) {
        fish->isUnlocking = true;
        return;
    }
    data().uDFishs.findOrAdd(newFish(key, fishId, isUnlock));
}

// Found by the given key and not by fishKey(fishId), so a special fish can stand beside the roster
// fish of the same id. Its buying cost starts at zero.
void UserData::addFishSpecialData(const std::string& key, int fishId, bool isUnlock) {
    if (UDFish* fish = data().uDFishs.touch(key)) {
        fish->isUnlocking = true;
        return;
    }
    data().uDFishs.findOrAdd(
        UDFish{.key = key, .fishId = fishId, .buyNumber = BigInt::Zero.ToString(), .isUnlocking = isUnlock});
}

bool UserData::getFishIsUnlocking(int fishId) const {
    const UDFish* fish = findFish(fishId);
    return fish && fish->isUnlocking;
}

int UserData::getFishLevel(int fishId) const {
    const UDFish* fish = findFish(fishId);
    return fish ? fish->fishLevel : UDFish{}.fishLevel;
}

void UserData::setFishLevel(int fishId, int level) {
    if (UDFish* fish = touchFish(fishId)) fish->fishLevel = level;
}

int UserData::getFishExp(int fishId) const {
    const UDFish* fish = findFish(fishId);
    return fish ? fish->fishExp : 0;
}

void UserData::setFishExp(int fishId, int lvl, int exp) {
    if (UDFish* fish = touchFish(fishId)) {
        fish->fishLevel = lvl;
        fish->fishExp = exp;
    }
}

int UserData::getOnFishShopNumber(int fishId) const {
    const UDFish* fish = findFish(fishId);
    return fish ? fish->onFishShopBuyNumber : 0;
}

void UserData::setOnFishShopNumber(int fishId) {
    if (UDFish* fish = touchFish(fishId)) ++fish->onFishShopBuyNumber;
}

bool UserData::getNotUsedFish() const {
    // The search counts on fish ids running from 1 to the number of DRole rows without gaps.
    const int fishes = DataManage::count<DRole>();
    for (int id = 1; id <= fishes; ++id) {
        const UDFish* fish = findFish(id);
        if (fish && fish->isUnlocking && fish->fishExp <= 0) return true;
    }
    return false;
}

// The rewards are one text of states joined by '#', in level order. A missing fish, a missing part
// and a part that is no number read as NotReached.
int UserData::getFishRewardIsGet(int fishId, int index) const {
    const UDFish* fish = findFish(fishId);
    if (!fish) return UDFish::NotReached;
    const std::vector<std::string> parts = split(fish->getRewardUnlock, '#');
    // A fish has four level rewards, whatever a damaged save holds beyond them.
    if (index < 0 || index >= UDFish::levelRewards || index >= std::ssize(parts)) return UDFish::NotReached;
    return static_cast<int>(tryParseInt(parts[index]).value_or(UDFish::NotReached));
}

bool UserData::getFishRewardHaveNoGet(int fishId) const {
    const UDFish* fish = findFish(fishId);
    if (!fish) return false;
    const std::vector<std::string> parts = split(fish->getRewardUnlock, '#');
    const auto rewards = parts.begin() + std::min<std::ptrdiff_t>(std::ssize(parts), UDFish::levelRewards);
    // A part that is no number parses to an empty optional, which equals no state and so does not
    // count as claimable.
    return std::any_of(parts.begin(), rewards,
                       [](const std::string& part) { return tryParseInt(part) == UDFish::Claimable; });
}

void UserData::setFishRewardIsGet(int fishId, int index, const std::string& type) {
    UDFish* fish = touchFish(fishId);
    if (!fish) return;
    std::vector<std::string> parts = split(fish->getRewardUnlock, '#');
    // Brought to exactly four parts, since the format below uses four: a text of two parts gains
    // two NotReached ones, and a fifth part is cut.
    parts.resize(UDFish::levelRewards, std::to_string(UDFish::NotReached));
    if (index < 0 || index >= UDFish::levelRewards) return;
    parts[index] = type;
    fish->getRewardUnlock = fmt::format("{}#{}#{}#{}", parts[0], parts[1], parts[2], parts[3]);
}

BigInt UserData::getFishBuyCost(int fishId) {
    if (const UDFish* fish = findFish(fishId)) return BigInt(fish->buyNumber);
    // Asking the cost of an unknown fish adds it, locked, under the key that findFish uses, so the
    // lookup below finds it.
    addFishData(fishKey(fishId), fishId, false);
    return BigInt(findFish(fishId)->buyNumber);
}

void UserData::setFishBuyCost(int fishId) {
    UDFish* fish = touchFish(fishId);
    // For a fish not in the record this call only adds it; the cost rises from the next call on.
    if (!fish) {
        addFishData(fishKey(fishId), fishId, false);
        return;
    }
    // buyMultiple is in thousandths: 2000 doubles the cost, so 100 becomes 200.
    const BigInt multiple = BigInt(DataManage::row<DFish>(fishId).buyMultiple) / 1000;
    fish->buyNumber = (BigInt(fish->buyNumber) * multiple).ToString();
}

int UserData::getUseSkinIdForFishId(int fishId) {
    const UDFish* fish = findFish(fishId);
    if (!fish) return UDFish::defaultSkin;
    // When no skin is set, the default is written back, which also puts it among the owned ones. A
    // missing fish gets the same answer but is not added.
    if (fish->currentUseSkin > 0) return fish->currentUseSkin;
    setUseSkinIdToFish(fishId, UDFish::defaultSkin, false);
    return UDFish::defaultSkin;
}

void UserData::setUseSkinIdToFish(int fishId, int index, bool onlySkin) {
    if (UDFish* fish = touchFish(fishId)) {
        fish->currentUseSkin = index;
        addOnce(fish->currentHaveSkins, index);
        return;
    }
    // onlySkin matters only for a missing fish: when true, the fish is added locked so that it can
    // carry the skin; when false, nothing is stored.
    if (!onlySkin) return;
    UDFish fish = newFish(fishKey(fishId), fishId, false);
    fish.currentUseSkin = index;
    addOnce(fish.currentHaveSkins, index);
    data().uDFishs.findOrAdd(std::move(fish));
}

bool UserData::curFishIsHaveSomeSkin(int fishId, int index) const {
    const UDFish* fish = findFish(fishId);
    return fish && std::ranges::find(fish->currentHaveSkins, index) != fish->currentHaveSkins.end();
}

int UserData::getFishHaveSkinNumber(int fishId) const {
    const UDFish* fish = findFish(fishId);
    return fish ? static_cast<int>(fish->currentHaveSkins.size()) : 1;
}

void UserData::setPassCheckEffect(int fishId, int effId) {
    const UDFish* fish = findFish(fishId);
    if (!fish || std::ranges::find(fish->havePassEffects, effId) != fish->havePassEffects.end()) return;
    // touchFish is called only once a change is certain, so an effect already held leaves the fish
    // alone. The result is not null here, since findFish found the same key.
    touchFish(fishId)->havePassEffects.push_back(effId);
}

const std::vector<int>& UserData::getPassCheckEffect(int fishId) const {
    // Static, so that the returned reference outlives the call when the fish is missing.
    static const std::vector<int> none;
    const UDFish* fish = findFish(fishId);
    return fish ? fish->havePassEffects : none;
}

void UserData::setFishNestUseFish(int id, int fishId, int timer) {
    UDNest& nest = getFishNestUseFish(id);
    nest.useFishId = fishId;
    nest.countTime = timer;
}

UDNest& UserData::getFishNestUseFish(int id) const {
    // Nest ids start at 1 and the list at 0, so nest 1 is entry 0. The reference can be written
    // through, as setFishNestUseFish does.
    return data().uDNests.at(id - 1);
}
