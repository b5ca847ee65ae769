/*
 * Reads both picture positions through one helper that drops the third number, so "3,4,5" gives
 * (3, 4, 0).
 */
#include "framework/data/rows/DFishSeat.h"

#include "framework/data/SheetGenCommonFunc.h"

namespace {

Vec3 flatPoint(const std::string& text) {
    if (split(text, ',').size() < 3) return Vec3(0);
    return Vec3(SheetGenCommonFunc::GetVector2(text, ','), 0);
}

}  // namespace

Vec3 DFishSeat::getPosition() const {
    return flatPoint(position);
}

Vec3 DFishSeat::getdbPosition() const {
    return flatPoint(dbPosition);
}
