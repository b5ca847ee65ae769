/*
 * Lowers a fish's buy cost by the player's discount talent, never below a fixed least share.
 */
#include "game/rules/FishPrice.h"

#include <algorithm>

#include "game/record/UserData.h"

int FishPrice::percent() {
    const int talent = static_cast<int>(UserData::Manage().getTalentData(discountTalent).talentValue);
    if (talent == 0) return 100;
    // A talent of 90 would leave about 10, which is raised to 20.
    return std::max(leastPercent, static_cast<int>((1.0f - static_cast<float>(talent) / 100.0f) * 100.0f));
}

BigInt FishPrice::gold(int fishId) {
    return UserData::Manage().getFishBuyCost(fishId) * percent() / 100;
}
