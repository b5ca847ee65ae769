#pragma once

struct DAdorn;
struct UdAdornInfo;

/// What an adornment's cell offers, from its row and the player's record.
namespace AdornRules {

enum class CellState { Remove, Equip, Buy, Cannot, Go };

/// How an adornment is obtained: `DAdorn::unlockType`.
constexpr int boughtWithCoins = 1;
constexpr int fromShop = 2;
constexpr int fromRoad = 3;
constexpr int fromPass = 4;
constexpr int fromFestival = 5;

/// Whether its `toDataId` is what its kind's slot wears.
bool isWorn(const DAdorn& row);
CellState cellState(const DAdorn& row, const UdAdornInfo& info);
/// The "new" dot: owned and never worn.
bool showsNewDot(const DAdorn& row, const UdAdornInfo& info);

}  // namespace AdornRules
