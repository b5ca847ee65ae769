/*
 * Finds the default data folder from the environment and turns text such as "540x960" into a
 * checked window size.
 */
#include "app/StartOptions.h"

#include <cstdlib>

#include "engine/core/Strings.h"

namespace {

/// The smallest the window itself lets itself be made.
constexpr glm::ivec2 smallestWindow{180, 320};
constexpr int largestSide = 16384;

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // An empty or relative value counts as unset, so XDG_DATA_HOME=data falls through to HOME.
    return value && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path defaultProfile() {
    std::filesystem::path data = environmentPath("XDG_DATA_HOME");
    if (data.empty()) {
        const std::filesystem::path home = environmentPath("HOME");
        data = home.empty() ? std::filesystem::current_path() : home / ".local/share";
    }
    return data / "gulpmaw";
}

std::optional<glm::ivec2> parseWindowSize(std::string_view text) {
    const std::vector<std::string> sides = split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const std::optional<std::int64_t> width = tryParseInt(sides[0]);
    const std::optional<std::int64_t> height = tryParseInt(sides[1]);
    // The upper bound is tested on the 64-bit values, before the casts: 5000000000 is refused
    // here, not cut short.
    if (!width || !height || *width > largestSide || *height > largestSide) return std::nullopt;
    const glm::ivec2 size(static_cast<int>(*width), static_cast<int>(*height));
    // One short side refuses the whole size: 540x300 fails on its height alone.
    if (glm::any(glm::lessThan(size, smallestWindow))) return std::nullopt;
    return size;
}
