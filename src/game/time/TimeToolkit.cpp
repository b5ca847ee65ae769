#include "game/time/TimeToolkit.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scene.h"
#include "game/record/UserData.h"

namespace {

constexpr double Checkinterval = 1.0;
/// Real time at which the next look at the calendar is due.
double timer = 0;
bool started = false;

// What an older version kept in the stored settings, read once and left in place.
constexpr const char* OldFirstLaunchKey = "FirstLaunch";
constexpr const char* OldLogindaysKey = "Logindays";
constexpr const char* OldFirstLaunchDTKey = "FirstLaunchDT";
constexpr const char* OldFinalTimeKey = "FinalTime";

std::string ticksText(const DateTime& time) {
    return std::to_string(time.ticks());
}

std::string nowAsTicks() {
    return ticksText(WallClock::now());
}

}  // namespace

void TimeToolkit::OnInitialize() {
    if (started) return;
    started = true;
    createDates();
    // Before the first look at the calendar, and for the whole run: a new day brings the day's free raffle spins and
    // guesses back whether or not their windows were ever made.
    OnSwitchNewDay.subscribeForever([] {
        Settings::setInt(FreeSpinsKey, FreePlaysPerDay);
        Settings::setInt(FreeGuessesKey, FreePlaysPerDay);
    });
    Scene::phase(Scene::Phase::Input).subscribeForever(&TimeToolkit::OnUpdate);
    Scene::onQuitting.subscribeForever([] {
        if (UserData::Manage().isLoaded()) UserData::Manage().setFinalTimeTab(nowAsTicks());
    });
}

DateTime TimeToolkit::GetDateTimeByTicks(std::string_view key) {
    const UserData& user = UserData::Manage();
    const std::string& text = key == OldFirstLaunchDTKey ? user.FirstLaunchDTTab() : user.FinalTimeTab();
    // An unreadable text is the first day of the calendar, so the next look sees a new day.
    const auto ticks = tryParseInt(text);
    return DateTime::fromTicks(ticks && *ticks >= 0 ? *ticks : 0);
}

void TimeToolkit::createDates() {
    UserData& user = UserData::Manage();
    if (user.FirstLaunchTab() == 0) {
        user.setFirstLaunchTab(1);
        if (Settings::has(OldFirstLaunchKey)) {
            user.setLogindaysTab(Settings::getInt(OldLogindaysKey, 0));
            user.setFirstLaunchDTTab(Settings::getString(OldFirstLaunchDTKey, nowAsTicks()));
            user.setFinalTimeTab(Settings::getString(OldFinalTimeKey, nowAsTicks()));
        } else {
            FirstLaunch = true;
            FirstLaunchForDay = true;
            user.setLogindaysTab(1);
            user.setFirstLaunchDTTab(nowAsTicks());
            user.setFinalTimeTab(nowAsTicks());
        }
    }
    FirstLaunchTime = GetDateTimeByTicks(OldFirstLaunchDTKey);
    FinalTime = GetDateTimeByTicks(OldFinalTimeKey);
}

void TimeToolkit::OnUpdate() {
    if (Clock::realTime() <= timer) return;
    timer = Clock::realTime() + Checkinterval;
    // The whole date: a day of the year alone would miss a year's absence and see New Year's Day as no change.
    if (FinalTime.date() != WallClock::now().date()) SwitchNewDay();
}

void TimeToolkit::SwitchNewDay() {
    UserData& user = UserData::Manage();
    user.setLogindaysTab(user.LogindaysTab() + 1);
    FirstLaunchForDay = true;
    FinalTime = WallClock::now();
    user.setFinalTimeTab(ticksText(FinalTime));
    if (!OnSwitchNewDay.empty()) OnSwitchNewDay.raise();
}
