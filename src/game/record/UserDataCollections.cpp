// Talents, avatars, frames, harpoons and the road of evolution of UserData.

#include "framework/data/DataManage.h"
#include "framework/data/rows/DStarLevel.h"
#include "framework/data/rows/DTalent.h"
#include "game/record/UserData.h"

// A stored talent is returned as it is, so the table row is needed only for a talent the record
// does not hold yet. The new entry takes its type and initial value from that row and stays in the
// record.
UDTalent& UserData::getTalentData(int id) {
    if (UDTalent* talent = data().uDTalents.find(id)) return *talent;
    const DTalent& row = DataManage::row<DTalent>(id);
    return data().uDTalents.findOrAdd(
        UDTalent{.talentId = id, .talentType = row.type, .talentValue = row.initialValue});
}

void UserData::setTalentData(int id, float value, int lvlValue) {
    if (UDTalent* talent = data().uDTalents.touch(id)) {
        talent->talentValue = value;
        // The level is a running sum, while talentAddValue keeps only the latest step: level 3
        // with lvlValue 2 becomes level 5 with an added value of 2.
        talent->talentLevel += lvlValue;
        talent->talentAddValue = lvlValue;
    }
}

void UserData::setOpenTalentType(int index, int talentId, int quality) {
    data().uDOpenTalents.put(UDOpenTalent{index, talentId, quality});
}

UDHeadInfo& UserData::GetUdHeadInfo(int headId) {
    return data().uDHeadInfos.findOrAdd(UDHeadInfo{.toDataId = headId});
}

void UserData::SetUdHeadInfo(int headId, bool have, int bar) {
    data().uDHeadInfos.put(UDHeadInfo{headId, have, bar});
}

UDHeadFrame& UserData::GetUdHeadFrame(int headId) {
    return data().uDHeadFrames.findOrAdd(UDHeadFrame{.toDataId = headId});
}

void UserData::SetUdHeadFrame(int headId, bool have, int bar, bool isOpen) {
    data().uDHeadFrames.put(UDHeadFrame{headId, have, bar, isOpen});
}

UDHorn& UserData::getUDHornForId(int hornId, int hornType) {
    // An entry of type 0 is owned from the start. The type counts only when the entry is first
    // made.
    return data().uDHorns.findOrAdd(UDHorn{.hornId = hornId, .isHave = hornType == 0});
}

void UserData::setUDHorn(int hornId, bool have, int bar, int number) {
    data().uDHorns.put(UDHorn{hornId, have, bar, number});
}

bool UserData::roadOfEvolutionIsFinish(int key) const {
    const UDStarLevel* step = data().uDStarLevels.find(key);
    return step && step->isReceive;
}

void UserData::setRoadOfEvolution(int key, bool isFinish) {
    if (UDStarLevel* step = data().uDStarLevels.touch(key)) step->isReceive = isFinish;
}

bool UserData::roadOfEvolutionIsHave() const {
    for (const UDStarLevel& step : data().uDStarLevels) {
        // A step that the table no longer has, or a spoilt id, is no step to claim.
        const DStarLevel* row = DataManage::Instance().getData<DStarLevel>(step.starLevelId);
        if (!row) continue;
        // The walk ends at the first step above the player's star level, so it relies on steps
        // stored by rising star. At star 10, with the steps at 5 and 10 received, the step at 15
        // ends it with false.
        if (row->star > StarLevel()) return false;
        if (!step.isReceive) return true;
    }
    return false;
}
