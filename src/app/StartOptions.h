#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

/// What the game and the test driver are told on their command lines and share: where the player's files are, a
/// configuration laid over the shipped one, and a window size.
struct StartOptions {
    std::filesystem::path profile;
    std::optional<std::filesystem::path> config;
    std::optional<glm::ivec2> size;
};

/// $XDG_DATA_HOME/gulpmaw, or ~/.local/share/gulpmaw where that is unset, as the freedesktop rules say.
std::filesystem::path defaultProfile();

/// "540x960"; nothing unless both sides are whole numbers no smaller than the smallest window the game opens.
std::optional<glm::ivec2> parseWindowSize(std::string_view text);
