#include "game/record/UserData.h"

UDHeadInfo& UserData::GetUdHeadInfo(int headId) {
    return data().uDHeadInfos.findOrAdd(UDHeadInfo{headId, false, 0});
}

void UserData::SetUdHeadInfo(int headId, bool have, int bar) {
    data().uDHeadInfos.put(UDHeadInfo{headId, have, bar});
}

UDHeadFrame& UserData::GetUdHeadFrame(int headId) {
    return data().uDHeadFrames.findOrAdd(UDHeadFrame{headId, false, 0, false});
}

void UserData::SetUdHeadFrame(int headId, bool have, int bar, bool isOpen) {
    data().uDHeadFrames.put(UDHeadFrame{headId, have, bar, isOpen});
}

bool UserData::roadOfEvolutionIsFinish(int key) const {
    const UDStarLevel* step = data().uDStarLevels.find(key);
    return step && step->isReceive;
}

void UserData::setRoadOfEvolution(int key, bool isFinish) {
    if (UDStarLevel* step = data().uDStarLevels.touch(key)) step->isReceive = isFinish;
}
