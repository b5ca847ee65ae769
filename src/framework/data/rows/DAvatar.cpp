/*
 * Parses the pass cell strictly: one bad part empties the whole result, so a caller gets three
 * numbers or none.
 */
#include "framework/data/rows/DAvatar.h"

#include <charconv>

#include "framework/data/SheetGenCommonFunc.h"

std::vector<int> DAvatar::getMoreConsume() const {
    const std::vector<std::string> parts = split(moreConsume, ',');
    if (parts.size() != 3) return {};
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        int number = 0;
        // `from_chars` skips no spaces and the end check rejects leftovers, so "1, 2,3" and
        // "1,2,3x" both give an empty list.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // Any other shape counts as no pass reward at all.
        if (error != std::errc() || end != part.data() + part.size()) return {};
        numbers.push_back(number);
    }
    return numbers;
}
