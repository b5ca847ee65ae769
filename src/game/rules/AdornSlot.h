#pragma once

/// Where an adornment is worn: `DAdorn::type`.
namespace AdornSlot {
enum Value : int { Headdress = 1, Pendant = 2, Trailing = 3, Nest = 4, Background = 5 };
}
