/*
 * Counts a match in whole seconds and turns particular seconds into hook calls. `start` loads the
 * state and `tick` advances it. Schools, props, candy and bosses go by the seconds played, while
 * the tips and the whistle go by the seconds left. Hooks that are not set are skipped.
 */
#include "battle/hud/MatchClock.h"

#include <algorithm>
#include <array>

#include "battle/roles/RoleManage.h"
#include "engine/core/Random.h"
#include "game/GameConfig.h"

namespace {

constexpr std::array propSeconds{GameConfig::zeroPropTimePoint,   GameConfig::firstPropTimePoint,
                                 GameConfig::secondPropTimePoint, GameConfig::PropTimePoint,
                                 GameConfig::thirdPropTimePoint,  GameConfig::fourthPropTimePoint};
constexpr std::array tipSeconds{60, 30, 10};
constexpr int lastSecondsFrom = 5;

}  // namespace

// Draws are random, so the order inside a bag does not matter but repeats do: with three magnets
// among six entries, the first draw is a magnet half the time.
std::vector<int> MatchClock::propBag(const Unlocks& u) {
    using P = RoleManage::PropId;
    // The bags grow with the unlock order: clock, gem fish, magnet, star, speed-up.
    if (u.clock && !u.gemFish && !u.magnet && !u.star && !u.speedUp) return {P::ClockProp, P::ClockProp};
    if (u.clock && u.gemFish && !u.magnet && !u.star && !u.speedUp) return {P::ClockProp, P::GemFishProp, P::ClockProp};
    if (u.clock && u.gemFish && u.magnet && !u.star && !u.speedUp)
        return {P::MagnetProp, P::ClockProp, P::GemFishProp, P::MagnetProp, P::ClockProp, P::MagnetProp};
    if (u.clock && u.gemFish && u.magnet && u.star && !u.speedUp)
        return {P::StarProp, P::MagnetProp, P::ClockProp, P::GemFishProp, P::StarProp, P::MagnetProp};
    if (u.clock && u.gemFish && u.magnet && u.star && u.speedUp)
        return {P::SpeedUpProp, P::StarProp, P::MagnetProp, P::ClockProp, P::GemFishProp, P::SpeedUpProp};
    return {};
}

void MatchClock::start(std::vector<int> bag, bool festivalCandy, bool harpoon) {
    countTimer_ = matchSeconds;
    elapsed_ = 0;
    whistled_ = false;
    candy_ = festivalCandy;
    harpoon_ = harpoon;
    bag_ = std::move(bag);
    if (onShowTime) onShowTime(countTimer_);
}

// Leaves `elapsed_` and the bag alone, so drops and bosses whose second has passed do not come
// again in overtime.
void MatchClock::setTime(int seconds) {
    countTimer_ = seconds;
    whistled_ = false;
}

void MatchClock::tick() {
    if (whistled_) return;
    --countTimer_;
    // Kept apart from the time left, which the clock pickup changes: after 20 ticks and one pickup
    // 80 seconds are left, yet 20 have been played.
    ++elapsed_;
    if (harpoon_) {
        hornBosses(elapsed_);
    } else {
        if (onSchools) onSchools(elapsed_);
        dropProps(elapsed_);
    }
    sendTips();
    if (countTimer_ <= 0) {
        countTimer_ = 0;
        // Set before the hook runs, so a `setTime` called from inside it can clear the flag again;
        // the display call below then shows the new time.
        whistled_ = true;
        if (onTimeOver) onTimeOver();
    }
    if (onShowTime) onShowTime(countTimer_);
}

void MatchClock::dropProps(int elapsed) {
    // A drawn prop leaves the bag, and once the bag is empty the remaining drop seconds pass
    // without a prop.
    if (!bag_.empty() && std::ranges::find(propSeconds, elapsed) != propSeconds.end()) {
        const int index = Random::range(0, static_cast<int>(bag_.size()));
        const int prop = bag_[index];
        bag_.erase(bag_.begin() + index);
        if (onDropProp) onDropProp(prop);
    }
    if (candy_ && elapsed % candyEvery == 0 && onDropProp) onDropProp(RoleManage::FestivalProp);
}

void MatchClock::hornBosses(int elapsed) {
    if (!onHornBoss) return;
    for (int second : hornBossSeconds) {
        // With the bosses due at 30 and 60, the warnings come at 28 and 58.
        if (elapsed == second - hornBossWarning) onHornBoss(elapsed, false);
        if (elapsed == second) onHornBoss(elapsed, true);
    }
}

void MatchClock::sendTips() {
    // Goes by the time left, so a tip can repeat: a pickup at 29 gives 39, and the clock passes 30
    // once more.
    if (std::ranges::find(tipSeconds, countTimer_) != tipSeconds.end() && onTimeTip) onTimeTip(countTimer_);
    if (countTimer_ <= lastSecondsFrom && countTimer_ >= 0 && onLastSeconds)
        onLastSeconds(countTimer_, countTimer_ == lastSecondsFrom);
}
