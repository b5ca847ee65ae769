#include "framework/data/DataManage.h"
#include "framework/data/rows/DSegment.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

int MyGlobal::getPlayerStarLevel() {
    return UserData::Manage().StarLevel();
}

int MyGlobal::getSegmentLevel() {
    return UserData::Manage().SegmentLevel();
}

int MyGlobal::getSegmentLevel(int starLvl) {
    // Row m's `star` is where segment m + 1 begins; the last row's own threshold is never read.
    const int rows = DataManage::count<DSegment>();
    int segment = 1;
    for (int row = 1; row < rows; ++row) {
        const DSegment* threshold = DataManage::Instance().getData<DSegment>(row);
        if (threshold && threshold->star <= starLvl) ++segment;
    }
    return segment;
}
