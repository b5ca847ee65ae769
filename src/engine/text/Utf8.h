#pragma once

#include <cstddef>
#include <string_view>

/// Reads the character that starts at `byte` and moves `byte` past it. A broken sequence reads as U+FFFD, one byte at
/// a time, so a text from the player can never stop the reading.
char32_t nextCharacter(std::string_view text, size_t& byte);
