#pragma once

#include <string_view>

/// Hands out a road step's reward text: "0" is nothing; a lone adornment or head frame is given and announced on its
/// own; anything else goes to the reward list, which grants it.
namespace RoadReward {

/// The items that stand alone in a reward.
constexpr int adornmentItem = 27;
constexpr int headFrameItem = 20;

void grant(std::string_view reward);

}  // namespace RoadReward
