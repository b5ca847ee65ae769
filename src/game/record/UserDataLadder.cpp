// The weekly ladder and survival record of UserData.

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "framework/core/Expand.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

namespace {

constexpr int rivals = 49;
// Below the rivals' ids, which start at 1, so that driftLadder can tell the player's row by a
// playerId under 1.
constexpr int playerRow = -1;

bool sameWeek(std::int64_t a, std::int64_t b) {
    return Expand::IsInSameWeek(DateTime::local(a), DateTime::local(b), Weekday::Monday);
}

int drawBetween(glm::ivec2 range) {
    return Random::range(range.x, range.y);
}

}  // namespace

// The first call in a new week draws a new ladder, a call on a later day of the same week moves
// the old one, and a second call on the same day changes nothing.
void UserData::UpdateRank() {
    const std::int64_t now = WallClock::unixSeconds();
    const std::int64_t last = data().lastUpdateRankTime;
    if (!sameWeek(now, last)) {
        data().lastUpdateRankTime = now;
        drawLadder();
        return;
    }
    // Calendar days, not spans of 24 hours: from Monday 23:59 to Tuesday 00:01 is one day. A clock
    // set back within the week gives less than 1 and is ignored.
    const auto days = DateTime::local(now).dayNumber() - DateTime::local(last).dayNumber();
    if (days < 1) return;
    data().lastUpdateRankTime = now;
    driftLadder(static_cast<int>(days));
}

void UserData::drawLadder() {
    UDData& record = data();
    const int names = DataManage::count<DCountryName>();
    // Each rival needs an id of its own, and the draw below repeats until it finds one; with too
    // few names it would never end.
    if (names < rivals) fail("the ladder needs {} rival names, but the table has {}", rivals, names);
    record.rankList.clear();
    record.gameGroup = drawBetween(GameConfig::GameGroup);
    const int star = StarLevel();
    const int timed = drawBetween(GameConfig::UpdateSurvivalNum);
    for (int m = 0; m < rivals; ++m) {
        RankData rival;
        do {
            rival.playerId = Random::range(1, names + 1);
        } while (
            std::ranges::any_of(record.rankList, [&](const RankData& row) { return row.playerId == rival.playerId; }));
        // The lower bound stops at 0: at star 4 the range runs from 0 to 54, not from -6.
        rival.grade = Random::range(std::max(star - 10, 0), star + 50);
        rival.survivalTime = m < timed ? drawBetween(GameConfig::UpdateSurvivalTime) : 0;
        record.rankList.push_back(rival);
    }
    record.rankList.push_back({.playerId = playerRow, .grade = star, .survivalTime = record.maxSurvivalTime});
}

void UserData::driftLadder(int days) {
    UDData& record = data();
    // Only this many rivals without a time may gain one in this call. The number grows with the
    // days missed, while grades and existing times are rolled once however many days passed.
    int newlyTimed = Random::range(days * 5, days * 11);
    for (RankData& row : record.rankList) {
        if (row.playerId < 1) {
            row.grade = StarLevel();
            row.survivalTime = record.maxSurvivalTime;
            continue;
        }
        const int luck = Random::range(0, 100);
        // A roll of 96 or more adds 2, 71 to 95 adds 1, and 70 or less adds nothing.
        row.grade += luck > 95 ? 2 : luck > 70 ? 1 : 0;
        if (row.survivalTime >= 1) {
            row.survivalTime += Random::range(0, 500);
        } else if (newlyTimed >= 1) {
            row.survivalTime = drawBetween(GameConfig::UpdateSurvivalTime);
            --newlyTimed;
        }
    }
}

void UserData::UpdateLiveRecord() {
    const std::int64_t now = WallClock::unixSeconds();
    if (sameWeek(now, data().thisweekLiveTime)) return;
    data().thisweekLiveTime = now;
    data().thisweekLiveRecord = 0;
}
