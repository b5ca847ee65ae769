/*
 * Checks when a festival counts as running and when a player's festival state is wiped. The
 * fixture fixes the time zone, festival name and end day before a test loads the record. Each test
 * then changes the clock or the name and calls initFestival again, because that call works out the
 * state anew.
 */
#include <gmock/gmock.h>

#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class FestivalStateTest : public RulesProfile {
protected:
    FestivalStateTest() {
        useTimeZone("America/Los_Angeles");
        GameConfig::FestivalName = "Christmas";
        GameConfig::FestivalOverTime = Vec3(2027, 6, 20);
    }
};

TEST_F(FestivalStateTest, AFestivalIsOverFromTheStartOfItsLastLocalDay) {
    WallClock::setUnixSeconds(localTime(2027, 6, 19, 23, 59, 59));
    load();
    user.initFestival();
    EXPECT_TRUE(GameConfig::IsHaveFestival);
    // From 23:59:59 to the midnight that begins 20 June is one second, hence 1.
    EXPECT_EQ(user.getFestivalSurplusTime(), 1);

    WallClock::setUnixSeconds(localTime(2027, 6, 20, 0, 0, 1));
    user.initFestival();
    EXPECT_FALSE(GameConfig::IsHaveFestival);
}

TEST_F(FestivalStateTest, PurchasesKeepTheirFormAndANewFestivalStartsOver) {
    WallClock::setUnixSeconds(localTime(2027, 6, 1));
    load();
    user.initFestival();
    user.setBuyNumberToFestival(3, 2);
    user.setBuyNumberToFestival(9, 1);
    EXPECT_EQ(user.getBuyNumberForFestival(3), 2);
    // The stored text below has places for numbers 1 to 7, so the write to 9 is dropped and reads
    // as 0.
    EXPECT_EQ(user.getBuyNumberForFestival(9), 0);
    user.setCurrentFestivalNumber(40);
    // This call adds a signed amount to the count: 40 - 36 = 4.
    MyGlobal::SetCurrentFestivalNumber(-36);
    EXPECT_EQ(user.getCurrentFestivalNumber(), 4);
    user.setBuyFestivalGift(true);
    user.Save();
    EXPECT_THAT(user.toJson(), HasSubstr(R"("festivalBuyNumbers":"1:0;2:0;3:2;4:0;5:0;6:0;7:0")"));

    load();
    user.initFestival();
    EXPECT_EQ(user.getCurrentFestivalNumber(), 4) << "the same festival keeps its state";

    GameConfig::FestivalName = "Summer";
    user.initFestival();
    EXPECT_EQ(user.getCurrentFestivalNumber(), 0);
    EXPECT_EQ(user.getBuyNumberForFestival(3), 0);
    EXPECT_FALSE(user.isBuyFestivalGift());
}

}  // namespace
