/*
 * Reads a fish's stored level and experience, runs the level check on them, and reads them again
 * when the check reports a change.
 */
#include "ui/atlas/FishGrowth.h"

#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

FishGrowth FishGrowth::checked(int fishId) {
    const UserData& user = UserData::Manage();
    FishGrowth growth{user.getFishLevel(fishId), user.getFishExp(fishId)};
    MyGlobal::checkFishLevel(fishId, growth.level, growth.exp, [&](bool changed) {
        if (!changed) return;
        growth.level = user.getFishLevel(fishId);
        growth.exp = user.getFishExp(fishId);
    });
    return growth;
}
