#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Keeps empty pieces; an empty text has none.
inline std::vector<std::string> pieces(std::string_view text, char separator) {
    std::vector<std::string> result;
    if (text.empty()) return result;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        result.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return result;
        start = end + 1;
    }
}

/// Takes either kind of line end, since spreadsheets write both.
inline std::vector<std::string> lines(std::string text) {
    std::erase(text, '\r');
    return pieces(text, '\n');
}

}  // namespace bake
