/*
 * Checks that free spins and guesses come back when the local day changes. The tests' counts live
 * in Settings, while the day last seen lives in TimeToolkit, which compares the two days as the
 * scene runs.
 */
#include <gmock/gmock.h>

#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "game/time/TimeToolkit.h"
#include "support/RulesProfile.h"

namespace {

class FreePlaysRefillTest : public RulesProfile {
protected:
    static void setPlays(int spins, int guesses) {
        Settings::setInt(TimeToolkit::FreeSpinsKey, spins);
        Settings::setInt(TimeToolkit::FreeGuessesKey, guesses);
    }
    static std::pair<int, int> plays() {
        // The default of -1 tells a missing key from a count that has run down to 0.
        return {Settings::getInt(TimeToolkit::FreeSpinsKey, -1), Settings::getInt(TimeToolkit::FreeGuessesKey, -1)};
    }
};

TEST_F(FreePlaysRefillTest, ANewDayBringsBackTheFreeSpinsAndGuessesThoughNoGameWindowWasMade) {
    load();
    TimeToolkit::OnInitialize();
    setPlays(0, 1);
    Scene::runFor(1.5);
    EXPECT_EQ(plays(), std::make_pair(0, 1)) << "the same day refills nothing";

    // A start on a later day than the one last seen: the first look at the calendar already refills.
    TimeToolkit::FinalTime = DateTime::local(WallClock::unixSeconds() - DateTime::secondsPerDay);
    Scene::runFor(1.5);
    EXPECT_EQ(plays(), std::make_pair(TimeToolkit::FreePlaysPerDay, TimeToolkit::FreePlaysPerDay));

    setPlays(0, 0);
    // Here the clock itself passes into the next day while the scene goes on, so a refill must
    // also work a second time.
    WallClock::setUnixSeconds(WallClock::unixSeconds() + DateTime::secondsPerDay);
    Scene::runFor(1.5);
    EXPECT_EQ(plays(), std::make_pair(TimeToolkit::FreePlaysPerDay, TimeToolkit::FreePlaysPerDay));
}

}  // namespace
