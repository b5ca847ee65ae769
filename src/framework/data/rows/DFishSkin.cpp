/*
 * Reads a fish's skin cells by index. The entries in `unlock` set the number of skins, and
 * `getUnlock` checks its index against that count before it splits the entry into conditions.
 */
#include "framework/data/rows/DFishSkin.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

int DFishSkin::getSkinNumber() const {
    return static_cast<int>(split(unlock, ',').size());
}

std::optional<DFishSkin::Conditions> DFishSkin::getUnlock(int index) const {
    if (index >= getSkinNumber()) return std::nullopt;
    const std::string cell = cellPiece(unlock, ',', index);
    Conditions conditions;
    for (const std::string& entry : split(cell, '#')) {
        const int type = parseInt(cellPiece(entry, ':', 0));
        // The pairs stay in a vector to keep the cell's order, so a repeated type has to be
        // searched for by hand.
        if (std::ranges::any_of(conditions, [type](const auto& written) { return written.first == type; }))
            fail("the cell \"{}\" repeats the key \"{}\"", cell, type);
        conditions.emplace_back(type, parseInt(cellPiece(entry, ':', 1)));
    }
    return conditions;
}

std::string DFishSkin::getFestivalDes(int index) const {
    const auto entries = split(festivalUnlock, ',');
    for (const std::string& entry : entries) {
        // Entries number skins from 1, so index 0 matches "1:key"; a lone entry serves whatever
        // its number.
        const bool serves = entries.size() == 1 || parseInt(cellPiece(entry, ':', 0)) == index + 1;
        if (serves) return cellPiece(entry, ':', 1);
    }
    Log::info("节日解锁描述信息不对:{}", festivalUnlock);
    return "0";
}
