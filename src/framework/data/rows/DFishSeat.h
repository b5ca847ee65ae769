#pragma once

#include "engine/core/Math.h"
#include "framework/data/Data.h"

/// Where a fish's picture sits in the upgrade offer and, with the db columns, in the double-merge offer.
struct DFishSeat : Data {
    static constexpr std::string_view TableName = "DFishSeat";

    COLUMN(std::string, position);
    COLUMN(std::string, dbPosition);
    COLUMN(float, scale);
    COLUMN(float, dbScale);

    /// Flat, and zero when the cell holds fewer than three numbers.
    Vec3 getPosition() const;
    Vec3 getdbPosition() const;
    Vec3 getScale() const { return Vec3(scale); }
    Vec3 getdbScale() const { return Vec3(dbScale); }
};
