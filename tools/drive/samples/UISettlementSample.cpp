// The result of a battle the player survived in third place, two matches into filling the carnival bar.
#include "battle/results/UISettlement.h"
#include "drive/WindowSamples.h"
#include "game/record/UserData.h"

namespace {

constexpr int finishedAlive = 1;
constexpr int thirdPlace = 3;
/// What two earlier matches put on the bar while the carnival was still locked.
constexpr float earlierProgress = 0.36f;

const bool registered = WindowSamples::add("UISettlement", [] {
    UserData& user = UserData::Manage();
    if (user.carnivalProgress() < earlierProgress) user.setCarnivalProgress(earlierProgress);
    WindowSamples::window<UISettlement>().Show(finishedAlive, thirdPlace, false);
});

}  // namespace
