#pragma once

#include <algorithm>
#include <array>
#include <string_view>

class Node;

/// The attributes of a template's <Node> that describe the node itself rather than its component.
inline bool isNodeAttribute(std::string_view name) {
    constexpr std::array<std::string_view, 10> names{"name",  "tag",  "active", "at",    "rotation",
                                                     "scale", "size", "anchor", "pivot", "margin"};
    return std::ranges::count(names, name) > 0;
}

/// Throws a Fault for a value of the wrong form. A margin depends on the pivot, so it must come after it.
void applyNodeAttribute(Node& node, std::string_view name, std::string_view value);
