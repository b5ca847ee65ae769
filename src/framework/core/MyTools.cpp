/*
 * Timer texts, readers for delimited strings, random draws and conversions to canvas points. The
 * functions keep no state here, but some build on others: the text with days on the one with
 * hours, and a line of points on the reader of a single point. The canvas conversions read the
 * shared canvas handle, so it must be set before they are called.
 */
#include "framework/core/MyTools.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/canvas/Canvas.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "framework/core/Utils.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"

namespace {

constexpr int SecondsAMinute = 60;
constexpr int SecondsAnHour = 3600;
constexpr int SecondsADay = 86400;
constexpr float CallRingStep = 36;

std::string twoDigits(long long number) {
    return fmt::format("{:02}", number);
}

}  // namespace

std::string MyTools::showFenSec(int countTime) {
    countTime = std::max(countTime, 0);
    return twoDigits(countTime / SecondsAMinute) + ":" + twoDigits(countTime % SecondsAMinute);
}

std::string MyTools::showHourFenSec(int countTime, bool space) {
    countTime = std::max(countTime, 0);
    const std::string hours = twoDigits(countTime / SecondsAnHour);
    // The minutes left after whole hours: 3725 seconds give 62 minutes, then 2, for "01:02:05".
    const std::string minutes = twoDigits(countTime / SecondsAMinute % 60);
    const std::string seconds = twoDigits(countTime % SecondsAMinute);
    const std::string between = space ? " : " : ":";
    return hours + between + minutes + between + seconds;
}

std::string MyTools::GetDayHourMinuteSecond(int countTime, bool showDay) {
    countTime = std::max(countTime, 0);
    if (countTime < SecondsADay) return showHourFenSec(countTime);
    const std::string days = twoDigits(countTime / SecondsADay);
    // 90061 seconds are one day and 3661 more, which gives "01:01:01:01".
    return showDay ? days : days + ":" + showHourFenSec(countTime % SecondsADay);
}

std::string MyTools::getFenMiaoLi(float time) {
    // Rounds once, before splitting, so that hundredths carry over: 59.999 is written "60.00" and
    // shows as "01:00:00", not as 59 seconds with 100 hundredths.
    const std::string written = fmt::format("{:.2f}", time);
    const size_t point = written.find('.');
    const int whole = parseInt(written.substr(0, point));
    return twoDigits(whole / SecondsAMinute) + ":" + twoDigits(whole % SecondsAMinute) + ":" +
           written.substr(point + 1);
}

Vec3 MyTools::getCallFishPosition(Vec3 sp, int fishCount, float radiuses, bool isCanY) {
    // Slots are 36 degrees apart: a fishCount of 0 stands at 36 degrees and 9 at 360, while 10
    // falls on the place of 0 again.
    const float angle = glm::radians(CallRingStep * static_cast<float>(fishCount + 1));
    return {sp.x + std::cos(angle) * radiuses, isCanY ? sp.y : 0, sp.z + std::sin(angle) * radiuses};
}

int MyTools::GetRobotAiIdByString(int createId, const std::string& str) {
    const std::vector<std::string> ids = split(str, ',');
    // A negative createId takes the first entry too.
    return parseInt(createId >= 0 && createId < std::ssize(ids) ? ids[createId] : ids.front());
}

std::vector<const DCountryName*> MyTools::GetDCountryNames(int count) {
    const int rows = DataManage::count<DCountryName>();
    // Without this check the loop below would never end, since it draws again until it has enough
    // different ids.
    if (rows < count) fail("{} rival names are wanted, but the table has {}", count, rows);
    std::vector<const DCountryName*> names;
    std::set<int> drawn;
    while (std::ssize(names) < count) {
        // Rows are fetched by id, so the ids must run from 1 without holes.
        const int id = Random::range(1, rows + 1);
        if (drawn.insert(id).second) names.push_back(&DataManage::row<DCountryName>(id));
    }
    return names;
}

Vec3 MyTools::GetVectorByString(const std::string& str) {
    const std::vector<std::string> parts = split(str, ',');
    if (parts.size() != 3) return Vec3(0);
    return {parseFloat(parts[0]), parseFloat(parts[1]), parseFloat(parts[2])};
}

Vec2 MyTools::GetVector2ByString(const std::string& str) {
    const std::vector<std::string> parts = split(str, ':');
    if (parts.size() != 2) return Vec2(0);
    return {parseFloat(parts[0]), parseFloat(parts[1])};
}

std::vector<Vec3> MyTools::getMoveLine(const std::string& str) {
    std::vector<Vec3> points;
    // A point that cannot be split into three parts becomes the origin and is not left out:
    // "1,2,3;4,5" gives two points, the second zero.
    for (const std::string& point : split(str, ';')) points.push_back(GetVectorByString(point));
    return points;
}

Vec3 MyTools::worldToUi(Vec3 sp) {
    return Utils::worldPointToUiPoint(sp, *MainCanvas, UICamera.get());
}

Vec3 MyTools::screenToUi(Vec3 sp) {
    // Passes no camera, unlike worldToUi, because `sp` is taken as a screen point already.
    return Utils::screenPointToCanvasPoint(sp, *MainCanvas, nullptr);
}
