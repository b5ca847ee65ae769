/*
 * Looks up the seat of one adornment in a fish's headdress or pendant cell. Both getters go
 * through `findSeat`, which returns the first entry whose number matches, or nothing; only the
 * pendant lookup logs the parts it found.
 */
#include "framework/data/rows/DAdornSeat.h"

#include "engine/core/Log.h"
#include "framework/data/SheetGenCommonFunc.h"

namespace {

// The order is that of the pieces in an entry, since each value is used as the piece's index.
enum SeatPart { Adornment, Scale, Position, Rotation, Bone };

std::optional<AdornSeatInfo> findSeat(const std::string& seats, int adornment, bool logParts) {
    const auto entries = split(seats, '#');
    // Number 3 needs a cell of at least three entries; a shorter one ends the search without the
    // log line below.
    if (std::ssize(entries) < adornment) return std::nullopt;
    for (const std::string& entry : entries) {
        const auto part = [&](SeatPart which) { return cellPiece(entry, ':', which); };
        const auto vector = [&](SeatPart which) { return SheetGenCommonFunc::GetVector3(part(which), ','); };
        if (parseInt(part(Adornment)) != adornment) continue;
        // The cell counts bones from 1, so bone 1 becomes index 0.
        const AdornSeatInfo seat{parseInt(part(Bone)) - 1, vector(Scale), vector(Position), vector(Rotation)};
        if (logParts) {
            Log::info("装饰位置信息大小:{}", part(Scale));
            Log::info("装饰位置信息位置:{}", part(Position));
            Log::info("装饰位置信息角度:{}", part(Rotation));
            Log::info("装饰位置信息骨骼:{}", seat.skeletonIndex);
        }
        return seat;
    }
    Log::info("没有找到改装饰Id对用的数据");
    return std::nullopt;
}

}  // namespace

std::optional<AdornSeatInfo> DAdornSeat::GetHeaddressInfo(int id) const {
    return findSeat(headdressInfo, id, false);
}

std::optional<AdornSeatInfo> DAdornSeat::GetPendantInfo(int id) const {
    return findSeat(pendantInfo, id, true);
}
