#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/numbers/BigInt.h"

/// Small functions shared by the whole game.
class MyTools {
public:
    /// Money as the player sees it, such as "12.3K": whole coins, cut to `rl` characters, then the suffix.
    static std::string GetUnitText(const MaybeBigInt& bigInt, int rl = 4);
    /// The same as number and suffix; there is no suffix below a thousand.
    static std::pair<std::string, std::optional<std::string>> GetBigIntOrder(const MaybeBigInt& bigInt, int rl = 4);
};
