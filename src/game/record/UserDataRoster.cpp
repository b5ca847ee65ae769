#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/record/UserData.h"

std::string UserData::fishKey(int fishId) {
    return fmt::format("Fish_{}", fishId);
}

UDFish* UserData::findFish(int fishId) const {
    return data().uDFishs.find(fishKey(fishId));
}

UDFish* UserData::touchFish(int fishId) {
    return data().uDFishs.touch(fishKey(fishId));
}

void UserData::addFishData(const std::string& key, int fishId, bool isUnlock) {
    if (UDFish* fish = touchFish(fishId)) {
        fish->isUnlocking = true;
        return;
    }
    data().uDFishs.findOrAdd(newFish(key, fishId, isUnlock));
}

int UserData::getFishRewardIsGet(int fishId, int index) const {
    const UDFish* fish = findFish(fishId);
    if (!fish || index < 0 || index >= UDFish::levelRewards) return UDFish::NotReached;
    const std::vector<std::string> states = split(fish->getRewardUnlock, '#');
    if (index >= std::ssize(states)) return UDFish::NotReached;
    return static_cast<int>(tryParseInt(states[index]).value_or(UDFish::NotReached));
}
