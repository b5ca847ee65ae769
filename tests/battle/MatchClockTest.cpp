/*
 * Ticks a match clock by hand, one call for each second, and checks what it announces through its
 * hooks: props, time tips, the final count, the whistle and the time left. No real time or scene
 * is involved. The bag of props is built first by propBag from the player's unlocks and handed to
 * start(), after which the ticks alone drive everything.
 */
#include "battle/hud/MatchClock.h"

#include <gmock/gmock.h>

#include <map>

#include "battle/roles/RoleManage.h"
#include "engine/core/Random.h"

namespace {

using namespace testing;
using P = RoleManage::PropId;

/// A clock whose hooks write down what it asked for, by the elapsed second.
class MatchClockTest : public Test {
protected:
    // The fixed seed makes the random order of props the same on every run. The hooks capture the
    // fixture, which owns the clock, so they cannot outlive what they write to.
    MatchClockTest() {
        Random::seed(11);
        clock.onDropProp = [this](int prop) { drops[clock.elapsed() + 1].push_back(prop); };
        clock.onTimeTip = [this](int left) { tips.push_back(left); };
        clock.onLastSeconds = [this](int left, bool first) {
            last.push_back(left);
            if (first) ++countSounds;
        };
        clock.onTimeOver = [this] { ++whistles; };
        clock.onShowTime = [this](int left) { shown = left; };
    }

    void tickFor(int seconds) {
        for (int i = 0; i < seconds; ++i) clock.tick();
    }

    MatchClock clock;
    std::map<int, std::vector<int>> drops;
    std::vector<int> tips;
    std::vector<int> last;
    int countSounds = 0;
    int whistles = 0;
    // Starts at -1, a value the tests never expect, so a clock that showed nothing cannot pass for
    // one that reached 0.
    int shown = -1;
};

// Unlocks only count as a chain: clock, then gem fish, then magnet. A magnet without the gem fish
// breaks it and yields an empty bag, not the clock's share.
TEST_F(MatchClockTest, EachUnlockStageFillsItsBagAndAnUnlockOutOfOrderNone) {
    EXPECT_THAT(MatchClock::propBag({.clock = true}), ElementsAre(P::ClockProp, P::ClockProp));
    EXPECT_THAT(MatchClock::propBag({.clock = true, .gemFish = true}),
                UnorderedElementsAre(P::ClockProp, P::ClockProp, P::GemFishProp));
    EXPECT_THAT(
        MatchClock::propBag({true, true, true, false, false}),
        UnorderedElementsAre(P::MagnetProp, P::MagnetProp, P::MagnetProp, P::ClockProp, P::ClockProp, P::GemFishProp));
    EXPECT_THAT(
        MatchClock::propBag({true, true, true, true, true}),
        UnorderedElementsAre(P::SpeedUpProp, P::SpeedUpProp, P::StarProp, P::MagnetProp, P::ClockProp, P::GemFishProp));
    EXPECT_THAT(MatchClock::propBag({}), IsEmpty());
    EXPECT_THAT(MatchClock::propBag({.clock = true, .magnet = true}), IsEmpty());
}

TEST_F(MatchClockTest, AFullBagEmptiesOnTheSixPropSecondsAndCandyComesEveryTenth) {
    clock.start(MatchClock::propBag({true, true, true, true, true}), true);
    // Drops are noted under the second they fall on.
    clock.onDropProp = [this](int prop) { drops[clock.elapsed()].push_back(prop); };
    tickFor(90);
    std::vector<int> props;
    std::vector<int> candySeconds;
    for (const auto& [second, list] : drops) {
        // Seconds 30 and 60 are both prop seconds and tenths, so one list can hold a prop and a
        // candy. They are told apart by kind and not by time.
        for (int prop : list) {
            if (prop == P::FestivalProp) {
                candySeconds.push_back(second);
            } else {
                EXPECT_THAT(second, AnyOf(25, 30, 35, 55, 60, 65));
                props.push_back(prop);
            }
        }
    }
    EXPECT_THAT(props, UnorderedElementsAre(P::SpeedUpProp, P::SpeedUpProp, P::StarProp, P::MagnetProp, P::ClockProp,
                                            P::GemFishProp));
    EXPECT_THAT(candySeconds, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90));
}

TEST_F(MatchClockTest, AClockOnlyPlayerGetsTwoClocksAtTheFirstTwoPoints) {
    // The bag holds just two clocks, so seconds 25 and 30 use it up and the four later points drop
    // nothing. The second argument is false, which keeps candy out.
    clock.start(MatchClock::propBag({.clock = true}), false);
    clock.onDropProp = [this](int prop) { drops[clock.elapsed()].push_back(prop); };
    tickFor(90);
    EXPECT_THAT(drops, ElementsAre(Pair(25, ElementsAre(P::ClockProp)), Pair(30, ElementsAre(P::ClockProp))));
}

TEST_F(MatchClockTest, AClockPickupAtTwentyLeftShowsTwentyNineAndDelaysTheTenSecondTip) {
    clock.start({}, false);
    tickFor(70);
    ASSERT_EQ(shown, 20);
    // The pickup adds 10 to the 20 left, and the next tick takes one off, hence 29. Eighteen more
    // ticks leave 11, just short of the tip; the one after brings 10 left at second 90.
    clock.addTime();
    clock.tick();
    EXPECT_EQ(shown, 29);
    tickFor(18);
    EXPECT_THAT(tips, ElementsAre(60, 30));
    clock.tick();
    // At 90 s into the match rather than 80.
    EXPECT_THAT(tips, ElementsAre(60, 30, 10));
    EXPECT_EQ(clock.elapsed(), 90);
}

TEST_F(MatchClockTest, TheLastSecondsCountDownToZeroWithOneSoundAndOneWhistle) {
    clock.start({}, false);
    // Five ticks more than the match has, to show that a finished clock stands still: no second
    // whistle, and elapsed stays at 90.
    tickFor(95);
    EXPECT_THAT(last, ElementsAre(5, 4, 3, 2, 1, 0));
    EXPECT_EQ(countSounds, 1);
    EXPECT_EQ(whistles, 1);
    EXPECT_EQ(clock.elapsed(), 90);
    EXPECT_EQ(shown, 0);
}

TEST_F(MatchClockTest, AnOvertimeRunsThirtySecondsMoreAndWhistlesAgain) {
    clock.start({}, false);
    tickFor(90);
    // Setting the time after the whistle starts the clock again. Elapsed carries on from 90 and is
    // not reset, so the second whistle comes at 120.
    clock.setTime(30);
    tickFor(29);
    EXPECT_EQ(whistles, 1);
    clock.tick();
    EXPECT_EQ(whistles, 2);
    EXPECT_EQ(clock.elapsed(), 120);
}

TEST_F(MatchClockTest, AHarpoonMatchWarnsOfAndReleasesItsTwoBossesInsteadOfSchoolsAndProps) {
    std::vector<std::pair<int, bool>> bosses;
    int schools = 0;
    clock.onHornBoss = [&bosses](int elapsed, bool release) { bosses.emplace_back(elapsed, release); };
    clock.onSchools = [&schools](int) { ++schools; };
    // The third argument makes it a harpoon match. A full bag and candy are passed as well, so the
    // empty drops show that this mode overrides both. Each boss is warned of two seconds before
    // its release, at 28 for 30 and 58 for 60.
    clock.start(MatchClock::propBag({true, true, true, true, true}), true, true);
    tickFor(MatchClock::matchSeconds);
    EXPECT_THAT(bosses, ElementsAre(Pair(28, false), Pair(30, true), Pair(58, false), Pair(60, true)));
    EXPECT_EQ(schools, 0);
    EXPECT_THAT(drops, IsEmpty());
    EXPECT_EQ(whistles, 1);
}

}  // namespace
