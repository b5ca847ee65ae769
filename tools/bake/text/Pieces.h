#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Keeps empty pieces; an empty text has none.
inline std::vector<std::string> pieces(std::string_view text, char separator) {
    std::vector<std::string> result;
    for (const auto piece : std::views::split(text, separator)) result.emplace_back(piece.begin(), piece.end());
    return result;
}

/// Takes either kind of line end, since spreadsheets write both.
inline std::vector<std::string> lines(std::string text) {
    std::erase(text, '\r');
    return pieces(text, '\n');
}

}  // namespace bake
