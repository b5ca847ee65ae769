// The festival of UserData.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

namespace {

// No ';' is written after this offer, so it has to stand last in the list.
constexpr int lastOffer = 7;

/// The purchases per offer, in the order of the stored text "1:0;2:0;...". A piece that a damaged save spoilt is
/// left out, so that the festival's other offers still count.
std::vector<std::pair<int, int>> readPurchases(const std::string& text) {
    std::vector<std::pair<int, int>> counts;
    for (const std::string& entry : split(text, ';')) {
        // The text may end in ';', which leaves an empty piece; that is no damage and goes without
        // a log line.
        if (trimmed(entry).empty()) continue;
        const std::vector<std::string> parts = split(entry, ':');
        const std::optional<std::int64_t> offer = tryParseInt(parts[0]);
        // A piece without ':' is an offer bought 0 times, so "3" reads as offer 3 with count 0.
        const std::optional<std::int64_t> count = parts.size() > 1 ? tryParseInt(parts[1]) : 0;
        // Comparing with the cast value rejects numbers beyond int: 4294967297 would turn into 1
        // and pass for another offer.
        if (parts.size() > 2 || !offer || !count || *offer != static_cast<int>(*offer) ||
            *count != static_cast<int>(*count)) {
            Log::info("the festival's purchases hold \"{}\", which is no offer and count; it is left out", entry);
            continue;
        }
        counts.emplace_back(static_cast<int>(*offer), static_cast<int>(*count));
    }
    return counts;
}

std::string writePurchases(const std::vector<std::pair<int, int>>& counts) {
    std::string text;
    for (const auto& [offer, count] : counts) {
        text += offer == lastOffer ? fmt::format("{}:{}", offer, count) : fmt::format("{}:{};", offer, count);
    }
    return text;
}

}  // namespace

void UserData::initFestival() {
    UDData& record = data();
    const Vec3 day = GameConfig::FestivalOverTime;
    // The festival is over from the first moment of its last day.
    record.overFestivalTime =
        DateTime(static_cast<int>(day.x), static_cast<int>(day.y), static_cast<int>(day.z)).unixFromLocal();
    // Purchases belong to one festival: a new name starts a fresh entry, while the same name keeps
    // the counts already stored.
    if (record.uDFestival.festivalName != GameConfig::FestivalName) {
        record.uDFestival = UDFestival{.festivalName = GameConfig::FestivalName};
    }
    // This comes last because getIsShowFestival reads the end time set above.
    GameConfig::IsHaveFestival = getIsShowFestival();
}

bool UserData::getIsShowFestival() const {
    return WallClock::unixSeconds() <= data().overFestivalTime;
}

int UserData::getFestivalSurplusTime() const {
    return secondsUntil(data().overFestivalTime);
}

int UserData::getBuyNumberForFestival(int index) const {
    for (const auto& [offer, count] : readPurchases(data().uDFestival.festivalBuyNumbers)) {
        if (offer == index) return count;
    }
    return 0;
}

void UserData::setBuyNumberToFestival(int index, int number) {
    std::vector<std::pair<int, int>> counts = readPurchases(data().uDFestival.festivalBuyNumbers);
    const auto offer = std::ranges::find(counts, index, &std::pair<int, int>::first);
    // Only offers already listed can change; an unlisted index is ignored, not added. Writing back
    // also drops the pieces that readPurchases left out.
    if (offer == counts.end()) return;
    offer->second = number;
    data().uDFestival.festivalBuyNumbers = writePurchases(counts);
}
