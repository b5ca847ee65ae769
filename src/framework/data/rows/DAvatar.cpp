#include "framework/data/rows/DAvatar.h"

#include "framework/data/SheetGenCommonFunc.h"

std::vector<int> DAvatar::getMoreConsume() const {
    if (split(moreConsume, ',').size() != 3) return {};
    return SheetGenCommonFunc::GetListInt(moreConsume, ',');
}
