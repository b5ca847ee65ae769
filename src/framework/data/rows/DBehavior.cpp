/*
 * Draws from the comma-joined ids after the colon, parsing the cell on each call.
 */
#include "framework/data/rows/DBehavior.h"

#include "engine/core/Random.h"

int DBehavior::getSpecialId() const {
    const std::vector<int> ids = SheetGenCommonFunc::GetListInt(cellPiece(specialSkin, ':', 1), ',');
    return Random::pick(ids);
}
