/*
 * Checks the small helpers for time texts, table cells, random draws, points and headings. Exact
 * results are compared directly, while random ones are held to rules that must be true of any
 * draw: no repeats, a least distance, or a share within a margin. Several cases pin the fallback
 * for bad input, which is a default value in some helpers and a Fault in others.
 */
#include "framework/core/MyTools.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/Fault.h"
#include "framework/core/Utils.h"
#include "framework/core/Weight.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"

namespace {

using testing::ElementsAre;

TEST(MyToolsTest, TimersPadToTwoDigitsAndShowAnEndedCountdownAsZero) {
    // 3725 seconds are 62:05 in minutes, or 1 hour, 2 minutes and 5 seconds. 90061 is one day,
    // hour, minute and second; the flag then shortens it to the day count, but a time with no
    // whole day is still shown in full. The last form ends in hundredths, so 75.5 gives 01:15:50
    // and 0.004 vanishes.
    const std::pair<std::string, const char*> texts[] = {
        {MyTools::showFenSec(59), "00:59"},
        {MyTools::showFenSec(60), "01:00"},
        {MyTools::showFenSec(3725), "62:05"},
        {MyTools::showFenSec(-5), "00:00"},
        {MyTools::showHourFenSec(60), "00:01:00"},
        {MyTools::showHourFenSec(3600), "01:00:00"},
        {MyTools::showHourFenSec(3725, true), "01 : 02 : 05"},
        {MyTools::showHourFenSec(-1, true), "00 : 00 : 00"},
        {MyTools::GetDayHourMinuteSecond(90061), "01:01:01:01"},
        {MyTools::GetDayHourMinuteSecond(90061, true), "01"},
        {MyTools::GetDayHourMinuteSecond(12 * 86400), "12:00:00:00"},
        {MyTools::GetDayHourMinuteSecond(59), "00:00:59"},
        {MyTools::GetDayHourMinuteSecond(-86400 * 3, true), "00:00:00"},
        {MyTools::getFenMiaoLi(75.5f), "01:15:50"},
        {MyTools::getFenMiaoLi(0.004f), "00:00:00"},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(text, expected);
}

TEST(MyToolsTest, CellsOfIdsAndVectorsFallBackAsTheyPromise) {
    // The index counts from zero, so 1 picks the 9. Index 5 is past the end and falls back to the
    // first id.
    EXPECT_EQ(MyTools::GetRobotAiIdByString(1, "4,9,12"), 9);
    EXPECT_EQ(MyTools::GetRobotAiIdByString(5, "4,9,12"), 4);
    // Two parts are too few for three coordinates, which gives the zero vector.
    EXPECT_EQ(MyTools::GetVectorByString("1,2"), Vec3(0));
    EXPECT_EQ(MyTools::GetVector2ByString("1.5:-2"), Vec2(1.5, -2));
    EXPECT_THAT(MyTools::getMoveLine("1,2,3;4,5,6"), ElementsAre(Vec3(1, 2, 3), Vec3(4, 5, 6)));
    // Three digits are kept in all, so the decimals shrink as the whole part grows.
    for (const auto& [number, text] : {std::pair(5.f, "5.00"), {12.f, "12.0"}, {12.34f, "12.3"}, {123.4f, "123"}})
        EXPECT_EQ(Utils::retainNumber(number), text);
}

TEST(MyToolsTest, RivalNamesAreDrawnWithoutRepeats) {
    std::vector<DCountryName> names(10);
    for (int id = 1; id <= 10; ++id) names[id - 1].id = id;
    // Filling the cache by hand gives the draw a table of exactly ten names. Drawing ten must then
    // return each one once, and an eleventh cannot exist.
    DataManage::Instance().cacheTable("DCountryName", names);
    const auto drawn = MyTools::GetDCountryNames(10);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 10u);
    EXPECT_THROW(MyTools::GetDCountryNames(11), Fault);
}

TEST(UtilsTest, PointsOnACircleKeepTheirDistanceAndOneIsTheCentre) {
    EXPECT_THAT(Utils::getRandomPointOnCircle(Vec3(4, 0, 4), 10, 1, 3), ElementsAre(Vec3(4, 0, 4)));
    // Twenty points 1.5 apart cannot fit in a radius of 2: discs of radius 0.75 inside a circle of
    // 2.75 leave room for 13 at most by area. The search must give up and return fewer.
    const auto points = Utils::getRandomPointOnCircle(Vec3(0, 0, 50), 2, 20, 1.5);
    EXPECT_LT(points.size(), 20u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].y, 0);
        EXPECT_LE(glm::distance(points[i], Vec3(0, 0, 50)), 2.f);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(points[i], points[j]), 1.5f);
    }
}

TEST(UtilsTest, AHeadingTurnsThroughTheVerticalAxisAndSignsTheLeft) {
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(Utils::GetVectorAngle(Vec3(0, 0, 1)), Vec3(0, 0, 180)));
    EXPECT_TRUE(near(Utils::GetVectorAngle(Vec3(-1, 0, 0)), Vec3(0, -90, 270)));
    // Height is ignored, and the direction runs from the first point to the second: (1, -1) in x
    // and z is a heading of 135. The third number is 180 minus the heading, here 45.
    EXPECT_TRUE(near(Utils::GetVectorAngle(Vec3(1, 5, 0), Vec3(2, -3, -1)), Vec3(0, 135, 45)));
    EXPECT_EQ(Utils::GetVectorAngle(Vec3(0)), Vec3(0, 0, 180));
}

TEST(WeightTest, DrawsInProportionAndNeverAWeightOfNone) {
    Weight weight;
    weight.add(1, 3);
    weight.add(2, 0);
    weight.add(3, 1);
    int ones = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const int id = weight.pick();
        EXPECT_NE(id, 2);
        ones += id == 1;
    }
    // Weight 3 of 4 should win 3000 of 4000 draws. The standard deviation is about 27, so a margin
    // of 150 practically never fails by chance.
    EXPECT_NEAR(ones, 3000, 150);
    EXPECT_THROW(Weight().pick(), Fault);
}

}  // namespace
