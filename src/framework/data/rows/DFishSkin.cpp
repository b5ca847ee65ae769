#include "framework/data/rows/DFishSkin.h"

#include "engine/core/Log.h"

int DFishSkin::getSkinNumber() const {
    return static_cast<int>(split(unlock, ',').size());
}

std::optional<std::map<int, int>> DFishSkin::getUnlock(int index) const {
    if (index >= getSkinNumber()) return std::nullopt;
    return SheetGenCommonFunc::GetDictIntInt(cellPiece(unlock, ',', index), '#', ':');
}

std::string DFishSkin::getFestivalDes(int index) const {
    const auto entries = split(festivalUnlock, ',');
    for (const std::string& entry : entries) {
        const bool serves = entries.size() == 1 || parseInt(cellPiece(entry, ':', 0)) == index + 1;
        if (serves) return cellPiece(entry, ':', 1);
    }
    Log::info("节日解锁描述信息不对:{}", festivalUnlock);
    return "0";
}
