/*
 * Derives what an adornment's cell offers from the ownership flag in the player's record, the id
 * its kind's slot wears and the row's way of being unlocked.
 */
#include "ui/adorn/AdornRules.h"

#include "framework/data/rows/DAdorn.h"
#include "game/record/UserAdorn.h"
#include "game/rules/MyGlobal.h"

namespace AdornRules {

bool isWorn(const DAdorn& row) {
    return MyGlobal::getUseAdornId(row.type) == row.toDataId;
}

CellState cellState(const DAdorn& row, const UdAdornInfo& info) {
    // Ownership is settled first, so an adornment already bought is not offered for coins again.
    if (info.isUnlock) return isWorn(row) ? CellState::Remove : CellState::Equip;
    if (row.unlockType == boughtWithCoins) return CellState::Buy;
    if (row.unlockType == fromFestival && row.festivalLimit <= 0) return CellState::Cannot;
    return CellState::Go;
}

bool showsNewDot(const DAdorn& /*row*/, const UdAdornInfo& info) {
    return info.isUnlock && !info.isEquip;
}

}  // namespace AdornRules
