#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "framework/data/Data.h"

struct AdornSeatInfo {
    /// Counts from 0.
    int skeletonIndex = 0;
    Vec3 scaleInfo{};
    Vec3 seatValue{};
    Vec3 rotValue{};
};

/// Where each headdress and pendant sits on one fish.
struct DAdornSeat : Data {
    static constexpr std::string_view TableName = "DAdornSeat";

    COLUMN(int, fishId);
    /// "adornment:scale:position:rotation:bone" entries joined by "#".
    COLUMN(std::string, headdressInfo);
    COLUMN(std::string, pendantInfo);

    std::optional<AdornSeatInfo> GetHeaddressInfo(int id) const;
    std::optional<AdornSeatInfo> GetPendantInfo(int id) const;
};
