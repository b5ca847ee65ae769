/*
 * Converts the listed tenths to whole sizes, rounding each first: 12.4 becomes 12, then 1.2.
 */
#include "framework/data/rows/DBattleBoss.h"

#include "framework/data/SheetGenCommonFunc.h"

std::vector<float> DBattleBoss::getScale() const {
    std::vector<float> sizes = SheetGenCommonFunc::GetListFloat(scaleAni, ',');
    for (float& size : sizes) size = std::round(size) / 10;
    return sizes;
}
