// Each opening shows the next of a few rows: a feature unlock, the box rain, the speed-up for a video or gems, the
// free speed-up, free gold for a price of 1.25K and the new nest.
#include <array>
#include <cstddef>

#include "drive/WindowSamples.h"
#include "framework/numbers/BigInt.h"
#include "game/GameConfig.h"
#include "ui/popups/UIReward.h"

namespace {

constexpr std::array samplePopups{6, 14, 15, 18, 16, 17};
// In hundredths, as gold is kept.
constexpr double sampleGoldPrice = 125000;
std::size_t nextSample = 0;

const bool registered = WindowSamples::add("UIReward", [] {
    GameConfig::dailyFastBuyCost = BigInt(sampleGoldPrice);
    WindowSamples::window<UIReward>().Show(samplePopups[nextSample]);
    nextSample = (nextSample + 1) % samplePopups.size();
});

}  // namespace
