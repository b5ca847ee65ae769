#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

/// A store page that holds `version` where the store's own markup keeps it, nested as deep as the real page, with
/// empty siblings on the way so that only the right path finds it.
inline std::string storePage(const std::string& version) {
    std::string open = "<html><body><div>";
    std::string close = "</div></body></html>";
    // Each level of the path: its tag, and the empty siblings before it.
    const std::pair<const char*, int> path[] = {{"div", 3}, {"c-wiz", 0}, {"div", 0},  {"div", 1},
                                                {"div", 0}, {"div", 0},   {"main", 0}, {"c-wiz", 3},
                                                {"div", 0}, {"div", 1},   {"div", 0},  {"div", 3}};
    for (const auto& [tag, before] : path) {
        for (int i = 0; i < before; ++i) open += fmt::format("<{0}></{0}>", tag);
        open += fmt::format("<{}>", tag);
        close.insert(0, fmt::format("</{}>", tag));
    }
    return fmt::format("{}<span>{}</span>{}", open, version, close);
}
