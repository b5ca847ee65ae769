/*
 * Cuts reward texts into entries of an id and its value, and adds amounts up by item id. Stored
 * text is first filtered item by item and then takes the same reading path as design text, so
 * `readAll` alone builds entries. An entry keeps its value as text pieces, which become numbers
 * when `first` or `drawnAmount` is called. The totals are a plain list searched from the front.
 */
#include "game/rules/RewardTotals.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

std::vector<RewardEntry> RewardEntry::readAll(std::string_view text, char separator) {
    std::vector<RewardEntry> entries;
    for (const std::string& item : split(text, separator)) {
        // A blank item or a lone "0" stands for no reward, so the text "0" gives an empty list.
        if (trimmed(item).empty() || trimmed(item) == "0") continue;
        const auto colon = item.find(':');
        if (colon == std::string::npos) fail("the reward \"{}\" has no amount", item);
        // The cut is at the first colon only: "1:10,20" gives id 1 with "10" and "20", while
        // "27:7:1" gives id 27 with the single piece "7:1".
        entries.push_back({parseInt(item.substr(0, colon)), split(item.substr(colon + 1), ',')});
    }
    return entries;
}

std::vector<RewardEntry> RewardEntry::readStored(std::string_view text, char separator) {
    // Every number that `first` and `drawnAmount` may read, so that neither can fail on what is kept.
    const auto isNumber = [](std::string_view piece) {
        const std::optional<std::int64_t> value = tryParseInt(piece);
        // The parse yields 64 bits, so a number too large for an int is turned down here.
        return value && *value >= INT_MIN && *value <= INT_MAX;
    };
    const auto isWhole = [&](const std::string& item) {
        const auto colon = item.find(':');
        if (colon == std::string::npos || !isNumber(item.substr(0, colon))) return false;
        for (const std::string& number : split(item.substr(colon + 1), ',')) {
            for (const std::string& piece : split(number, ':')) {
                if (!isNumber(piece)) return false;
            }
        }
        return true;
    };
    std::string kept;
    for (const std::string& item : split(text, separator)) {
        if (trimmed(item).empty() || trimmed(item) == "0") continue;
        if (!isWhole(item)) {
            Log::info("the stored reward \"{}\" does not read and is left out", item);
            continue;
        }
        // The separator goes before each kept item but the first, so the joined text splits into
        // the same items again.
        if (!kept.empty()) kept += separator;
        kept += item;
    }
    return readAll(kept, separator);
}

int RewardEntry::first() const {
    // A pass adornment carries a second number, after "," or ":".
    const std::string& text = value.at(0);
    // Without a colon `find` gives npos and the whole piece is read: "50" gives 50, "7:1" gives 7.
    return parseInt(text.substr(0, text.find(':')));
}

int RewardEntry::drawnAmount() const {
    if (value.size() < 2) return first();
    return Random::range(parseInt(value[0]), parseInt(value[1]));
}

void RewardTotals::add(int id, int amount) {
    const auto found = std::ranges::find(totals_, id, &std::pair<int, int>::first);
    if (found == totals_.end()) {
        totals_.emplace_back(id, amount);
    } else {
        found->second += amount;
    }
}

bool RewardTotals::has(int id) const {
    return std::ranges::find(totals_, id, &std::pair<int, int>::first) != totals_.end();
}

int RewardTotals::amountOf(int id) const {
    const auto found = std::ranges::find(totals_, id, &std::pair<int, int>::first);
    // An absent item and one whose amounts sum to 0 both give 0; `has` tells them apart.
    return found == totals_.end() ? 0 : found->second;
}
